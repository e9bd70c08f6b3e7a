// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileDialog.h"

#include "DataControl.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace common {

namespace {

// Qt's own dialog greys Open out while the typed name is one its filter hides, though Enter in the
// name box opens that file. Any existing file may be chosen, so Open follows the name box as well.
class OpenAnyTypedFile : public QObject {
public:
    explicit OpenAnyTypedFile(QFileDialog& dialog) : QObject(&dialog), dialog_(dialog)
    {
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        open_ = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
        name_ = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!open_ || !name_)
            return;
        // Connected after the dialog's own handler, so this has the last word on each change of text.
        connect(name_, &QLineEdit::textChanged, this, &OpenAnyTypedFile::EnableForExistingFile);
        open_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The dialog re-judges the button on other signals too (a folder loaded, a selection changed).
        if (watched == open_ && event->type() == QEvent::EnabledChange)
            EnableForExistingFile();
        return false;
    }

private:
    void EnableForExistingFile()
    {
        if (open_->isEnabled() || name_->text().isEmpty())
            return;
        const QStringList files = dialog_.selectedFiles();
        if (!files.isEmpty()
            && std::all_of(files.begin(), files.end(), [](const QString& f) { return QFileInfo(f).isFile(); }))
            open_->setEnabled(true);
    }

    QFileDialog& dialog_;
    QPushButton* open_ = nullptr;
    QLineEdit* name_ = nullptr;
};

}  // namespace

FileDialog::FileDialog(const QString& name, QWidget* window) : QObject(window), window_(window)
{
    setObjectName(name);
}

QString FileDialog::NameFilter(const QString& filter)
{
    const qsizetype bar = filter.indexOf(u'|');
    const QString description = bar < 0 ? filter : filter.left(bar);
    const QString patterns = bar < 0 ? QStringLiteral("*") : filter.mid(bar + 1);
    // Files copied from old Windows disks often carry upper-case extensions, so match letters in both cases.
    QString anyCase;
    for (const QChar c : patterns) {
        if (c == u';')
            anyCase += u' ';
        else if (c.isLetter() && c.toLower() != c.toUpper())
            anyCase += u'[' + QString(c.toLower()) + QString(c.toUpper()) + u']';
        else
            anyCase += c;
    }
    return description + QStringLiteral(" (") + anyCase + u')';
}

QStringList FileDialog::NameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2)
        filters << NameFilter(i + 1 < parts.size() ? parts[i] + u'|' + parts[i + 1] : parts[i]);
    return filters;
}

bool FileDialog::ShowOpen()
{
    QFileDialog dialog(window_);
    dialog.setObjectName(QStringLiteral("CommonDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // one dialog on every desktop, and one a test can drive
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(NameFilters(Filter));
    new OpenAnyTypedFile(dialog);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        FileName = dialog.selectedFiles().constFirst();
        return true;
    }
    return false;
}

bool OpenChosenDatabase(FileDialog& dialog, DataControl& data, const QString& filter, const QString& table)
{
    dialog.Filter = filter;
    if (!dialog.ShowOpen())
        return false;
    OpenDatabase(data, dialog.FileName, table);
    return true;
}

void OpenDatabase(DataControl& data, const QString& file, const QString& table)
{
    data.SetDatabaseName(file);
    data.Refresh();
    data.SetRecordSource(table);
    data.SetRecordsetType(RecordsetType::Table);
    data.Refresh();
}

}  // namespace common
