// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MediaControl.h"

#include <QMediaPlayer>

#include <functional>

class QWidget;

namespace trainer {

// The dictation window's sound player over Qt Multimedia. Playback runs on in the media system while
// the window takes further clicks. A file that is missing or cannot be played brings one short message
// naming it, shown after the command that failed has returned; the player then simply stays silent.
// Without a sound output device it plays nothing and says so once.
class MultimediaControl : public MediaControl {
    Q_OBJECT

public:
    // Whether the machine has a sound output device now.
    using OutputCheck = std::function<bool()>;
    static bool HasSoundOutput();

    // Messages are shown over `window`, which also owns the player.
    explicit MultimediaControl(QWidget* window, OutputCheck hasOutput = &HasSoundOutput);

    void SetFileName(const QString& name) override;
    void SetDatabaseFolder(const QString& folder) override { databaseFolder_ = folder; }
    void SetCommand(Command command) override;

private:
    void Close();
    void Open();
    void Prev();
    void Play();
    void EnsurePlayer();
    void PlayerFailed(QMediaPlayer::Error error, const QString& reason);
    void Report(const QString& text);
    void Show(const QString& text);

    QWidget* window_;
    OutputCheck hasOutput_;
    QString fileName_;
    QString databaseFolder_;
    QString openedName_;  // the name as stored, for the message
    bool open_ = false;
    bool reported_ = false;  // the media system may report one failure several times
    bool noOutputSaid_ = false;
    QMediaPlayer* player_ = nullptr;  // made at the first opening, so a window never used plays nothing
};

}  // namespace trainer
