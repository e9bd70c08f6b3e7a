// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Nový diktát…": the teacher's sentences spoken into recordings and made into a dictation database.
#include "DictationWindow.h"

#include "NewDictationDialog.h"
#include "common/DataControl.h"
#include "common/FileDialog.h"
#include "common/Schema.h"
#include "common/widgets/Messages.h"
#include "files/Dictation.h"

#include <QProgressDialog>
#include <QThread>

namespace trainer {

namespace {

const QString kCaption = QStringLiteral("Lexora");

}  // namespace

DictationWindow::~DictationWindow()
{
    // The maker reports to this window: it stops, removing what it made, before the window goes.
    if (maker_) {
        // The shared flag makes the progress callback return false at its next call; wait then
        // blocks until the thread function has returned.
        makerStop_->store(true);
        maker_->wait();
        // The thread has no parent, so it is deleted here; once the window is gone, the queued
        // NewDictationDone no longer runs.
        delete maker_;
    }
}

void DictationWindow::MakeNewDictation()
{
    // One dictation is made at a time; a request while maker_ is set does nothing.
    if (maker_)
        return;
    NewDictationDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Copied out before the dialog leaves scope, since the thread captures them by value.
    const QString path = dialog.Path();
    const QStringList sentences = dialog.Sentences();
    const speech::Voice voice = dialog.Voice();
    const auto total = static_cast<int>(sentences.size());

    progress_ = new QProgressDialog(QStringLiteral("Nahrávam vety diktátu…"), QStringLiteral("Zrušiť"), 0, total, this);
    progress_->setObjectName(QStringLiteral("priebeh"));
    progress_->setWindowTitle(kCaption);
    // Blocks this window only. With auto-close and auto-reset off, the dialog stays up at its
    // maximum until NewDictationDone removes it.
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setMinimumDuration(0);
    progress_->setValue(0);
    // A fresh flag for each run, shared by the cancel handler, the thread and the destructor, so
    // no flag from an earlier run is reused.
    makerStop_ = std::make_shared<std::atomic<bool>>(false);
    connect(progress_, &QProgressDialog::canceled, this, [stop = makerStop_] { stop->store(true); });

    maker_ = QThread::create([this, path, sentences, voice, stop = makerStop_] {
        bool made = false;
        QString failure;
        try {
            made = files::MakeDictation(path, files::DefaultSoundFolder(path), sentences, voice,
                                        [this, &stop](int done, int) {
                                            QMetaObject::invokeMethod(
                                                this,
                                                [this, done] {
                                                    // progress_ is a QPointer, so a dialog already
                                                    // removed is skipped.
                                                    if (progress_)
                                                        progress_->setValue(done);
                                                },
                                                Qt::QueuedConnection);
                                            return !stop->load();
                                        });
        } catch (const common::DataError& error) {
            // A DataError leaves made false and its message in failure.
            failure = error.message();
        }
        // The result comes back by a queued call, so NewDictationDone runs on the window's thread.
        QMetaObject::invokeMethod(
            this, [this, path, made, failure] { NewDictationDone(path, made, failure); }, Qt::QueuedConnection);
    });
    maker_->setObjectName(QStringLiteral("maker"));
    maker_->start();
    progress_->show();
}

void DictationWindow::NewDictationDone(const QString& path, bool made, const QString& failure)
{
    // The queued call can arrive before the thread function has fully returned, so it waits before
    // deleting the thread.
    maker_->wait();
    delete maker_;
    maker_ = nullptr;
    // The QPointer clears itself once the dialog is gone.
    if (progress_)
        progress_->deleteLater();
    if (!failure.isEmpty()) {
        common::ShowMessage(this, kCaption, QStringLiteral("Diktát sa nepodarilo vytvoriť.\n%1").arg(failure),
                            QMessageBox::Warning);
        return;
    }
    // Cancelled: nothing was made, and the database open before stays open.
    if (made)
        OpenMadeDictation(path);
}

void DictationWindow::OpenMadeDictation(const QString& path)
{
    try {
        // Opens the new file directly, without the file dialog; a failure is reported and nothing
        // is bound.
        common::OpenDatabase(*dat, path, QLatin1String(common::schema::kWordPairTable));
    } catch (const common::DataError& error) {
        common::ShowMessage(this, kCaption, error.message(), QMessageBox::Warning);
        return;
    }
    BindSentence();
}

}  // namespace trainer
