// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/speech/Synthesizer.h"

#include <QString>

namespace trainer {

// How the trainer speaks English: the accent and the pace the pupil chose in the menu "Reč".
struct SpeechChoice {
    speech::Accent accent = speech::Accent::British;
    speech::Pace pace = speech::Pace::Normal;

    bool operator==(const SpeechChoice&) const = default;
};

// The speech choice, kept in a settings file of its own in the user's configuration folder beside the
// peek password's ("setup.dll" keeps its three lines).
class SpeechSettings {
public:
    explicit SpeechSettings(QString path = DefaultPath());

    static QString DefaultPath();

    // The stored choice; the default one for a missing, unreadable or damaged file.
    SpeechChoice Load() const;
    // Writes the choice whole; false with the reason in `error` when it cannot be written.
    bool Save(const SpeechChoice& choice, QString* error) const;

    const QString& Path() const { return path_; }

private:
    QString path_;
};

}  // namespace trainer
