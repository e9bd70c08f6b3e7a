// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PeekPassword.h"

#include "common/FileSystem.h"
#include "common/PasswordHash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace trainer {

namespace {

constexpr auto kGroup = "PeekPassword";
constexpr auto kAlgorithmKey = "Algorithm";
constexpr auto kIterationsKey = "Iterations";
constexpr auto kSaltKey = "Salt";
constexpr auto kHashKey = "Hash";

using Record = common::PasswordHash;

enum class Stored { None, Sound, Damaged };

// The password set in the settings file, when one is set and can be used.
Stored ReadRecord(const QString& path, Record& record)
{
    if (!QFileInfo(path).isFile())
        return Stored::None;
    // A file that is there but cannot be read may hold a teacher's password.
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return Stored::Damaged;
    if (!settings.childGroups().contains(QLatin1String(kGroup)))
        return Stored::None;
    settings.beginGroup(QLatin1String(kGroup));
    bool isNumber = false;
    record.algorithm = settings.value(QLatin1String(kAlgorithmKey)).toString();
    record.rounds = settings.value(QLatin1String(kIterationsKey)).toInt(&isNumber);
    record.salt = QByteArray::fromBase64(settings.value(QLatin1String(kSaltKey)).toString().toLatin1());
    record.hash = QByteArray::fromBase64(settings.value(QLatin1String(kHashKey)).toString().toLatin1());
    return isNumber && common::IsUsable(record, kPeekPasswordMaxRounds) ? Stored::Sound : Stored::Damaged;
}

// The settings file's text: the one group of the password, in the form QSettings reads.
QByteArray SettingsText(const Record& record)
{
    return QByteArray("[") + kGroup + "]\n" + kAlgorithmKey + '=' + record.algorithm.toLatin1() + '\n' + kIterationsKey
        + '=' + QByteArray::number(record.rounds) + '\n' + kSaltKey + '=' + record.salt.toBase64() + '\n' + kHashKey
        + '=' + record.hash.toBase64() + '\n';
}

QString CannotWrite(const QString& path, const QString& reason)
{
    return QStringLiteral("cannot write the settings file %1: %2").arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace

PeekPassword::PeekPassword(QString settingsPath) : settingsPath_(std::move(settingsPath)) {}

QString PeekPassword::DefaultSettingsPath()
{
    // The generic folder, not the application's own, so that the database tool finds the same file.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Lexora/trainer.conf");
}

bool PeekPassword::IsSet() const
{
    Record record;
    return ReadRecord(settingsPath_, record) != Stored::None;
}

bool PeekPassword::IsDamaged() const
{
    Record record;
    return ReadRecord(settingsPath_, record) == Stored::Damaged;
}

bool PeekPassword::Matches(const QString& typed) const
{
    if (typed.isEmpty())
        return false;
    Record stored;
    switch (ReadRecord(settingsPath_, stored)) {
    case Stored::None: {
        // Hashed once per run, with a salt of its own like any other password.
        static const Record fallback =
            common::HashPassword(QString::fromLatin1(kPeekPasswordDefault), kPeekPasswordRounds);
        return common::PasswordMatches(typed, fallback);
    }
    case Stored::Sound:
        return common::PasswordMatches(typed, stored);
    case Stored::Damaged:
        // A teacher's password that cannot be read must not turn back into the well-known default.
        return false;
    }
    return false;
}

bool PeekPassword::Set(const QString& password, QString* error)
{
    if (password.isEmpty()) {
        if (error)
            *error = QStringLiteral("the password must not be empty");
        return false;
    }
    const QString folder = QFileInfo(settingsPath_).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = CannotWrite(settingsPath_, QStringLiteral("the folder %1 cannot be made").arg(folder));
        return false;
    }
    QString reason;
    // Readable by its owner only: the hash must not be there for others to guess against.
    if (common::WriteWholeFile(settingsPath_, SettingsText(common::HashPassword(password, kPeekPasswordRounds)),
                               &reason, common::Readers::OwnerOnly))
        return true;
    if (error)
        *error = CannotWrite(settingsPath_, reason);
    return false;
}

bool PeekPassword::Reset(QString* error)
{
    QFile file(settingsPath_);
    if (!file.exists() || file.remove())
        return true;
    if (error)
        *error = CannotWrite(settingsPath_, file.errorString());
    return false;
}

}  // namespace trainer
