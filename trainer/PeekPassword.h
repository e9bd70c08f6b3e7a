#pragma once

#include <QByteArray>
#include <QString>

namespace trainer {

// The password that shows the hidden answer until a teacher sets another one.
inline constexpr auto kPeekPasswordDefault = "tabun";

// The password of the answer peek, kept as a salted PBKDF2 hash in the trainer's own settings file in
// the user's configuration folder. The password itself is never stored, shown or logged.
class PeekPassword {
public:
    // `settingsPath` is the settings file; DefaultSettingsPath() is the one the trainer and the database
    // tool share.
    explicit PeekPassword(QString settingsPath = DefaultSettingsPath());

    static QString DefaultSettingsPath();

    // Whether `typed` is the password, compared exactly through its hash. With no password set, the
    // default one is the password; with a damaged setting, nothing matches until a new one is set.
    bool Matches(const QString& typed) const;

    // Stores a new password; false with a reason for the database tool's user in `error` when it is
    // empty or cannot be written.
    bool Set(const QString& password, QString* error);
    // Forgets a password that was set, so the default one applies again.
    bool Reset(QString* error);
    bool IsSet() const;

    const QString& SettingsPath() const { return settingsPath_; }

private:
    QString settingsPath_;
};

}  // namespace trainer
