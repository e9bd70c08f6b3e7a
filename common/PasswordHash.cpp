// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PasswordHash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <array>

namespace common {

namespace {

// Hashing and checking both derive here, so a match needs the same salt, rounds and output length;
// the password is encoded as UTF-8 first.
QByteArray Derive(const QString& password, const QByteArray& salt, int rounds)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, rounds,
                                              kPasswordHashBytes);
}

}  // namespace

PasswordHash HashPassword(const QString& password, int rounds)
{
    // The 16 salt bytes are drawn as four 32-bit words, since fillRange fills whole words from the
    // system's random source.
    std::array<quint32, kPasswordSaltBytes / sizeof(quint32)> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    PasswordHash made;
    made.algorithm = QString::fromLatin1(kPasswordAlgorithm);
    made.rounds = rounds;
    made.salt = QByteArray(reinterpret_cast<const char*>(words.data()), kPasswordSaltBytes);
    made.hash = Derive(password, made.salt, rounds);
    return made;
}

bool IsUsable(const PasswordHash& stored, int maxRounds)
{
    return stored.algorithm == QLatin1String(kPasswordAlgorithm) && stored.rounds > 0 && stored.rounds <= maxRounds
        && stored.salt.size() == kPasswordSaltBytes && stored.hash.size() == kPasswordHashBytes;
}

bool PasswordMatches(const QString& typed, const PasswordHash& stored)
{
    // Checking the stored hash's size first keeps the byte loop below inside stored.hash; an empty
    // typed password never matches.
    if (typed.isEmpty() || stored.rounds <= 0 || stored.hash.size() != kPasswordHashBytes)
        return false;
    const QByteArray derived = Derive(typed, stored.salt, stored.rounds);
    // OR-ing every XOR keeps any differing bit, and the loop never stops early.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < derived.size(); ++i)
        difference |= static_cast<unsigned char>(derived[i] ^ stored.hash[i]);
    return difference == 0;
}

}  // namespace common
