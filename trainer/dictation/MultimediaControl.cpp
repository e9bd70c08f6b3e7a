// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MultimediaControl.h"

#include "SoundFile.h"
#include "common/widgets/Messages.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QDir>
#include <QMediaDevices>
#include <QUrl>
#include <QWidget>

namespace trainer {

namespace {

const QString kCaption = QStringLiteral("Lexora");
const QString kNoSoundOutput = QStringLiteral(
    "Počítač nemá žiadne zvukové zariadenie (reproduktory ani slúchadlá), "
    "preto sa veta neprehrá.");

}  // namespace

bool MultimediaControl::HasSoundOutput()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

MultimediaControl::MultimediaControl(QWidget* window, OutputCheck hasOutput)
    : MediaControl(window), window_(window), hasOutput_(std::move(hasOutput))
{}

void MultimediaControl::SetFileName(const QString& name)
{
    fileName_ = name;
}

void MultimediaControl::SetCommand(Command command)
{
    switch (command) {
    case Command::Close:
        Close();
        break;
    case Command::Open:
        Open();
        break;
    case Command::Prev:
        Prev();
        break;
    case Command::Play:
        Play();
        break;
    }
}

void MultimediaControl::Close()
{
    open_ = false;
    if (player_) {
        player_->stop();
        player_->setSource(QUrl());
    }
}

void MultimediaControl::Open()
{
    Close();
    reported_ = false;
    openedName_ = fileName_;
    // An empty name (no database open, or a record without a sound) has nothing to play or to report.
    if (fileName_.isEmpty())
        return;
    // Relative names are taken against the current folder at the moment of use, then the database's.
    const QString path = FindSoundFile(fileName_, {QDir::currentPath(), databaseFolder_});
    if (path.isEmpty()) {
        Report(QStringLiteral("Zvukový súbor „%1“ sa nenašiel.").arg(fileName_));
        return;
    }
    if (!HoldsSound(path)) {
        Report(QStringLiteral("Zvukový súbor „%1“ sa nedá prehrať.\nNie je to zvukový súbor.").arg(fileName_));
        return;
    }
    EnsurePlayer();
    player_->setSource(QUrl::fromLocalFile(path));
    open_ = true;
}

void MultimediaControl::Prev()
{
    if (open_)
        player_->setPosition(0);
}

void MultimediaControl::Play()
{
    if (!open_)
        return;
    // Played into nothing, the sentence would just never be heard: say why once, then stay quiet.
    if (!hasOutput_()) {
        if (!noOutputSaid_)
            Show(kNoSoundOutput);
        noOutputSaid_ = true;
        return;
    }
    player_->play();
}

void MultimediaControl::EnsurePlayer()
{
    if (player_)
        return;
    player_ = new QMediaPlayer(this);
    player_->setAudioOutput(new QAudioOutput(player_));
    connect(player_, &QMediaPlayer::errorOccurred, this, &MultimediaControl::PlayerFailed);
}

void MultimediaControl::PlayerFailed(QMediaPlayer::Error error, const QString& reason)
{
    if (error == QMediaPlayer::NoError || !open_)
        return;
    Report(QStringLiteral("Zvukový súbor „%1“ sa nedá prehrať.\n%2").arg(openedName_, reason));
}

void MultimediaControl::Report(const QString& text)
{
    if (reported_)
        return;
    reported_ = true;
    Show(text);
}

void MultimediaControl::Show(const QString& text)
{
    // Queued, so that the command (or the media system's callback) returns before the modal box opens.
    QMetaObject::invokeMethod(
        this, [this, text] { common::ShowMessage(window_, kCaption, text, QMessageBox::Warning); },
        Qt::QueuedConnection);
}

}  // namespace trainer
