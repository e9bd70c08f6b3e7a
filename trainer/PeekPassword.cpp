// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PeekPassword.h"

#include "common/FileSystem.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>

#include <array>

namespace trainer {

namespace {

constexpr auto kGroup = "PeekPassword";
constexpr auto kAlgorithmKey = "Algorithm";
constexpr auto kIterationsKey = "Iterations";
constexpr auto kSaltKey = "Salt";
constexpr auto kHashKey = "Hash";
constexpr auto kAlgorithm = "PBKDF2-SHA256";
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

struct Record {
    QByteArray salt;
    QByteArray hash;
    int iterations = 0;
};

enum class Stored { None, Sound, Damaged };

QByteArray Derive(const QString& password, const Record& record)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), record.salt,
                                              record.iterations, kHashBytes);
}

Record NewRecord(const QString& password)
{
    std::array<quint32, kSaltBytes / sizeof(quint32)> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    Record record;
    record.salt = QByteArray(reinterpret_cast<const char*>(words.data()), kSaltBytes);
    record.iterations = kPeekPasswordRounds;
    record.hash = Derive(password, record);
    return record;
}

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
    record.iterations = settings.value(QLatin1String(kIterationsKey)).toInt(&isNumber);
    record.salt = QByteArray::fromBase64(settings.value(QLatin1String(kSaltKey)).toString().toLatin1());
    record.hash = QByteArray::fromBase64(settings.value(QLatin1String(kHashKey)).toString().toLatin1());
    const bool sound = settings.value(QLatin1String(kAlgorithmKey)).toString() == QLatin1String(kAlgorithm) && isNumber
        && record.iterations > 0 && record.iterations <= kPeekPasswordMaxRounds && !record.salt.isEmpty()
        && record.hash.size() == kHashBytes;
    return sound ? Stored::Sound : Stored::Damaged;
}

// The settings file's text: the one group of the password, in the form QSettings reads.
QByteArray SettingsText(const Record& record)
{
    return QByteArray("[") + kGroup + "]\n" + kAlgorithmKey + '=' + kAlgorithm + '\n' + kIterationsKey + '='
        + QByteArray::number(record.iterations) + '\n' + kSaltKey + '=' + record.salt.toBase64() + '\n' + kHashKey + '='
        + record.hash.toBase64() + '\n';
}

// Compares every byte, so the time taken does not tell how much of a guess was right.
bool SameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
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
        static const Record fallback = NewRecord(QString::fromLatin1(kPeekPasswordDefault));
        return SameBytes(Derive(typed, fallback), fallback.hash);
    }
    case Stored::Sound:
        return SameBytes(Derive(typed, stored), stored.hash);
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
    if (common::WriteWholeFile(settingsPath_, SettingsText(NewRecord(password)), &reason, common::Readers::OwnerOnly))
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
