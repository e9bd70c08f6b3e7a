// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// A password kept as a salted PBKDF2-SHA256 hash, never as its text: the peek password of a user's
// settings and a lesson's own password share it.
namespace common {

inline constexpr auto kPasswordAlgorithm = "PBKDF2-SHA256";
inline constexpr int kPasswordSaltBytes = 16;
inline constexpr int kPasswordHashBytes = 32;

struct PasswordHash {
    QString algorithm;
    int rounds = 0;
    QByteArray salt;
    QByteArray hash;
};

// The hash of `password` with a new random salt.
PasswordHash HashPassword(const QString& password, int rounds);

// Whether a stored hash can be checked against: the known algorithm, rounds between 1 and `maxRounds`
// (so that one check stays quick), a salt and a hash of the right sizes.
bool IsUsable(const PasswordHash& stored, int maxRounds);

// Whether `typed` is the password of a usable `stored` hash; every byte is compared, so the time taken
// does not tell how much of a guess was right.
bool PasswordMatches(const QString& typed, const PasswordHash& stored);

}  // namespace common
