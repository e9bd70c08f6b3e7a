// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace trainer {

// The password that shows the hidden answer until a teacher sets another one.
inline constexpr auto kPeekPasswordDefault = "tabun";
// Rounds of PBKDF2-SHA256 for a new password: slow enough to make guessing from a copied settings
// file costly, fast enough for one click.
inline constexpr int kPeekPasswordRounds = 50000;
// The most rounds a stored password may ask for, so that one check stays well under a second on a
// slow machine (bench_peek_password); a setting that asks for more is taken as damaged.
inline constexpr int kPeekPasswordMaxRounds = 100000;

// The password of the answer peek, kept as a salted PBKDF2 hash in the trainer's own settings file in
// the user's configuration folder, which holds nothing else. The password itself is never stored,
// shown or logged.
class PeekPassword {
public:
    // `settingsPath` is the settings file; DefaultSettingsPath() is the one the trainer and the database
    // tool share.
    explicit PeekPassword(QString settingsPath = DefaultSettingsPath());

    static QString DefaultSettingsPath();

    // Whether `typed` is the password, compared exactly through its hash. With no password set, the
    // default one is the password; with a damaged setting, nothing matches until a new one is set.
    bool Matches(const QString& typed) const;
    // Whether a password was set but its setting cannot be used: unreadable, cut short, edited by
    // hand, or asking for more than kPeekPasswordMaxRounds rounds.
    bool IsDamaged() const;

    // Stores a new password, in a settings file readable by its owner only; false with a reason for
    // the database tool's user in `error` when it is empty or cannot be written.
    bool Set(const QString& password, QString* error);
    // Forgets a password that was set, damaged or not, by removing the settings file, so the default
    // one applies again.
    bool Reset(QString* error);
    bool IsSet() const;

    const QString& SettingsPath() const { return settingsPath_; }

private:
    QString settingsPath_;
};

}  // namespace trainer
