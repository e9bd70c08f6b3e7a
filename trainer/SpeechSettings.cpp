// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpeechSettings.h"

#include "common/WriteFailure.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace trainer {

namespace {

// Group, key names and stored values shared by Load and Save; the two must agree, and changing a
// value here makes files saved earlier read back as the defaults.
const QString kGroup = QStringLiteral("Speech");
const QString kAccentKey = QStringLiteral("English");
const QString kPaceKey = QStringLiteral("Pace");
const QString kBritish = QStringLiteral("british");
const QString kAmerican = QStringLiteral("american");
const QString kNormal = QStringLiteral("normal");
const QString kSlow = QStringLiteral("slow");

}  // namespace

SpeechSettings::SpeechSettings(QString path) : path_(std::move(path)) {}

QString SpeechSettings::DefaultPath()
{
    // A folder of the program's own under the user's generic configuration location; Save creates
    // the folder when it is missing.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Lexora/speech.conf");
}

SpeechChoice SpeechSettings::Load() const
{
    SpeechChoice choice;
    // A missing file, or a directory at the path, yields the default choice without QSettings
    // opening anything.
    if (!QFileInfo(path_).isFile())
        return choice;
    QSettings settings(path_, QSettings::IniFormat);
    // A file QSettings cannot read or parse as INI also yields the defaults.
    if (settings.status() != QSettings::NoError)
        return choice;
    settings.beginGroup(kGroup);
    // A value edited into something else keeps the default rather than guessing.
    if (settings.value(kAccentKey).toString() == kAmerican)
        choice.accent = speech::Accent::American;
    // The pace follows the same rule: only the exact text "slow" changes it, and anything else
    // keeps Normal.
    if (settings.value(kPaceKey).toString() == kSlow)
        choice.pace = speech::Pace::Slow;
    return choice;
}

// Both keys are always written, so the file holds the whole choice; the default choice gives
// "[Speech]", "English=british" and "Pace=normal" on three lines.
bool SpeechSettings::Save(const SpeechChoice& choice, QString* error) const
{
    // Written as QSettings would read it, but through QSaveFile so that every step is checked.
    const QByteArray text =
        QStringLiteral("[%1]\n%2=%3\n%4=%5\n")
            .arg(kGroup, kAccentKey, choice.accent == speech::Accent::American ? kAmerican : kBritish, kPaceKey,
                 choice.pace == speech::Pace::Slow ? kSlow : kNormal)
            .toUtf8();
    QSaveFile file(path_);
    // The steps short-circuit in order: make the folder, open, write every byte, flush, commit.
    // The old file stays as it was until commit, and an uncommitted QSaveFile discards its
    // temporary copy when destroyed.
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()) || !file.open(QIODevice::WriteOnly)
        || file.write(text) != text.size() || !file.flush() || !file.commit()) {
        // `error` may be null when the caller wants only the result.
        if (error)
            *error = common::FileWriteFailure(path_, file.errorString());
        return false;
    }
    return true;
}

}  // namespace trainer
