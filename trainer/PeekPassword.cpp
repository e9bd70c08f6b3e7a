#include "PeekPassword.h"

#include <QCryptographicHash>
#include <QDir>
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
// Slow enough to make guessing from a copied settings file costly, fast enough for one click.
constexpr int kIterations = 50000;
// A tampered file must not make one click run for minutes.
constexpr int kMaxIterations = 10000000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

struct Record {
    QByteArray salt;
    QByteArray hash;
    int iterations = 0;
};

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
    record.iterations = kIterations;
    record.hash = Derive(password, record);
    return record;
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

bool Finish(QSettings& settings, QString* error)
{
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    if (error) {
        *error = QStringLiteral("cannot write the settings file %1").arg(QDir::toNativeSeparators(settings.fileName()));
    }
    return false;
}

}  // namespace

PeekPassword::PeekPassword(QString settingsPath) : settingsPath_(std::move(settingsPath)) {}

QString PeekPassword::DefaultSettingsPath()
{
    // The generic folder, not the application's own, so that the database tool finds the same file.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Lexora/trainer.conf");
}

bool PeekPassword::IsSet() const
{
    const QSettings settings(settingsPath_, QSettings::IniFormat);
    return settings.childGroups().contains(QLatin1String(kGroup));
}

bool PeekPassword::Matches(const QString& typed) const
{
    if (typed.isEmpty())
        return false;
    QSettings settings(settingsPath_, QSettings::IniFormat);
    if (!settings.childGroups().contains(QLatin1String(kGroup))) {
        // Hashed once per run, with a salt of its own like any other password.
        static const Record fallback = NewRecord(QString::fromLatin1(kPeekPasswordDefault));
        return SameBytes(Derive(typed, fallback), fallback.hash);
    }
    settings.beginGroup(QLatin1String(kGroup));
    Record stored;
    stored.iterations = settings.value(QLatin1String(kIterationsKey)).toInt();
    stored.salt = QByteArray::fromBase64(settings.value(QLatin1String(kSaltKey)).toString().toLatin1());
    stored.hash = QByteArray::fromBase64(settings.value(QLatin1String(kHashKey)).toString().toLatin1());
    const bool sound = settings.value(QLatin1String(kAlgorithmKey)).toString() == QLatin1String(kAlgorithm)
                       && stored.iterations > 0 && stored.iterations <= kMaxIterations && !stored.salt.isEmpty()
                       && stored.hash.size() == kHashBytes;
    // A damaged setting must not fall back to the default password the teacher meant to replace.
    return sound && SameBytes(Derive(typed, stored), stored.hash);
}

bool PeekPassword::Set(const QString& password, QString* error)
{
    if (password.isEmpty()) {
        if (error)
            *error = QStringLiteral("the password must not be empty");
        return false;
    }
    const Record record = NewRecord(password);
    QDir().mkpath(QFileInfo(settingsPath_).absolutePath());
    QSettings settings(settingsPath_, QSettings::IniFormat);
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(QLatin1String(kAlgorithmKey), QLatin1String(kAlgorithm));
    settings.setValue(QLatin1String(kIterationsKey), record.iterations);
    settings.setValue(QLatin1String(kSaltKey), QString::fromLatin1(record.salt.toBase64()));
    settings.setValue(QLatin1String(kHashKey), QString::fromLatin1(record.hash.toBase64()));
    settings.endGroup();
    return Finish(settings, error);
}

bool PeekPassword::Reset(QString* error)
{
    QSettings settings(settingsPath_, QSettings::IniFormat);
    settings.remove(QLatin1String(kGroup));
    return Finish(settings, error);
}

}  // namespace trainer
