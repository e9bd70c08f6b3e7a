// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One check of the peek password, as a click on "Pomoc" makes it, with a password set at the rounds a
// new one gets and at the most a stored one may ask for:  bench_peek_password [REPETITIONS]  (default 11)
#include "trainer/PeekPassword.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QPasswordDigestor>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kHashBytes = 32;

// A setting as the database tool writes it, with the given number of rounds.
void WriteSetting(const QString& path, const QString& password, int rounds)
{
    const QByteArray salt("0123456789abcdef");
    const QByteArray hash =
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, rounds, kHashBytes);
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("PeekPassword"));
    settings.setValue(QStringLiteral("Algorithm"), QStringLiteral("PBKDF2-SHA256"));
    settings.setValue(QStringLiteral("Iterations"), rounds);
    settings.setValue(QStringLiteral("Salt"), QString::fromLatin1(salt.toBase64()));
    settings.setValue(QStringLiteral("Hash"), QString::fromLatin1(hash.toBase64()));
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 11;
    const QString password = QStringLiteral("Čaj o piatej");
    QTemporaryDir dir;
    for (const int rounds : {trainer::kPeekPasswordRounds, trainer::kPeekPasswordMaxRounds}) {
        const QString path = dir.filePath(QStringLiteral("trainer-%1.conf").arg(rounds));
        WriteSetting(path, password, rounds);
        const trainer::PeekPassword peek(path);
        std::vector<double> runs;
        QElapsedTimer timer;
        for (int i = 0; i < repetitions; ++i) {
            timer.start();
            if (!peek.Matches(password)) {
                std::fprintf(stderr, "the password set does not match\n");
                return 1;
            }
            runs.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::sort(runs.begin(), runs.end());
        std::printf("peek password check, %d rounds, %d runs: min %.0f ms, median %.0f ms, max %.0f ms\n", rounds,
                    repetitions, runs.front(), runs[runs.size() / 2], runs.back());
    }
    return 0;
}
