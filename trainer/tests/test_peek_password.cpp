// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The peek password: kept as a salted hash, with "tabun" until a teacher sets another one with dbtool.
#include "trainer/PeekPassword.h"

#include "tests/support/DbTool.h"
#include "tests/support/FullDisk.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPasswordDigestor>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <sys/stat.h>

using trainer::PeekPassword;

// Tests trainer::PeekPassword in a fresh temporary folder for each test, with QStandardPaths in
// test mode. A PeekPassword is built on the settings path and reports IsSet, IsDamaged and
// Matches. Set and Reset change the stored setting; on failure they return false and fill an error
// string. Stored settings are read as raw bytes to prove the password is salted and hashed, and
// are rewritten through QSettings to plant damaged or too slow values. The Tool helper runs the
// tool's peek-password command with XDG_CONFIG_HOME set to the same folder, so the tool and the
// class work on one settings file.
class PeekPasswordTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();

    void defaultPassword_data();
    void defaultPassword();
    void newPasswordIsStoredAsASaltedHash();
    void resetBringsTheDefaultBack();
    void damagedSettingMatchesNothing_data();
    void damagedSettingMatchesNothing();
    void roundsAreBounded_data();
    void roundsAreBounded();
    void settingsAreForTheOwnerOnly();
    void emptyOrUnwritableIsRefused();
    void fullDiskKeepsTheOldPassword();
    void toolSetsThePassword_data();
    void toolSetsThePassword();
    void toolRefusesAnEmptyPasswordAndExtraArguments();
    void toolResets();

private:
    // Lexora/trainer.conf under the test's folder, which is also where the tool writes, since
    // XDG_CONFIG_HOME names that folder.
    QString SettingsPath() const { return folder_->filePath(QStringLiteral("Lexora/trainer.conf")); }
    QByteArray SettingsBytes() const;
    int Tool(const QStringList& arguments, const QByteArray& input);

    std::unique_ptr<QTemporaryDir> folder_;
};

void PeekPasswordTest::init()
{
    // A new folder for each test function and data row, so no setting carries over; the previous
    // folder is removed as it is replaced.
    folder_ = std::make_unique<QTemporaryDir>();
}

QByteArray PeekPasswordTest::SettingsBytes() const
{
    QFile file(SettingsPath());
    // Empty when the file is absent or cannot be read.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int PeekPasswordTest::Tool(const QStringList& arguments, const QByteArray& input)
{
    // The tool finds the trainer's settings in the configuration folder the environment names.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_->path());
    // Only the exit code is returned; the tests expect 0 on success, 1 for an empty password and 2
    // for unexpected arguments.
    return testsupport::RunTool(QStringList{QStringLiteral("peek-password")} + arguments, {}, input, environment)
        .exitCode;
}

void PeekPasswordTest::defaultPassword_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("matches");
    QTest::newRow("tabun") << "tabun" << true;
    // Case, surrounding spaces and a shorter prefix all count, so only the exact default matches.
    QTest::newRow("Tabun") << "Tabun" << false;
    QTest::newRow("space before") << " tabun" << false;
    QTest::newRow("space after") << "tabun " << false;
    QTest::newRow("shorter") << "tabu" << false;
    QTest::newRow("empty") << "" << false;
}

void PeekPasswordTest::defaultPassword()
{
    QFETCH(QString, typed);
    const PeekPassword password(SettingsPath());
    QVERIFY(!password.IsSet());
    QTEST(password.Matches(typed), "matches");
    // Checking the default never creates the settings file.
    QVERIFY(!QFile::exists(SettingsPath()));
}

void PeekPasswordTest::newPasswordIsStoredAsASaltedHash()
{
    PeekPassword password(SettingsPath());
    const QString secret = QStringLiteral("Čaj o piatej");
    QString error;
    QVERIFY2(password.Set(secret, &error), qPrintable(error));
    QVERIFY(password.IsSet());
    QVERIFY(password.Matches(secret));
    QVERIFY(!password.Matches(QStringLiteral("čaj o piatej")));
    QVERIFY(!password.Matches(QStringLiteral("tabun")));

    const QByteArray first = SettingsBytes();
    QVERIFY(!first.isEmpty());
    // Neither the whole password nor a word of it appears in the file.
    QVERIFY(!first.contains(secret.toUtf8()));
    QVERIFY(!first.contains("piatej"));
    // The same password set again gets a new salt, so the stored hash differs too.
    QVERIFY(password.Set(secret, &error));
    const QByteArray second = SettingsBytes();
    QVERIFY(first != second);
    // A fresh object reading the file matches as well, so the hash was really stored.
    QVERIFY(PeekPassword(SettingsPath()).Matches(secret));
}

void PeekPasswordTest::resetBringsTheDefaultBack()
{
    PeekPassword password(SettingsPath());
    QString error;
    QVERIFY(password.Set(QStringLiteral("nové"), &error));
    QVERIFY(password.Reset(&error));
    QVERIFY(!password.IsSet());
    QVERIFY(password.Matches(QStringLiteral("tabun")));
    QVERIFY(!password.Matches(QStringLiteral("nové")));
}

void PeekPasswordTest::damagedSettingMatchesNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    // Each row spoils one stored key after a valid Set.
    QTest::newRow("hash cut short") << "Hash" << QVariant(QStringLiteral("AAAA"));
    QTest::newRow("no salt") << "Salt" << QVariant(QString());
    QTest::newRow("no iterations") << "Iterations" << QVariant(0);
    QTest::newRow("endless iterations") << "Iterations" << QVariant(2000000000);
    QTest::newRow("unknown algorithm") << "Algorithm" << QVariant(QStringLiteral("ROT13"));
}

void PeekPasswordTest::damagedSettingMatchesNothing()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    PeekPassword password(SettingsPath());
    QString error;
    QVERIFY(password.Set(QStringLiteral("nové"), &error));
    {
        QSettings settings(SettingsPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("PeekPassword/") + key, value);
    }
    // A teacher's password that cannot be read must not turn back into the well-known default.
    QVERIFY(password.IsDamaged());
    QVERIFY(!password.Matches(QStringLiteral("nové")));
    QVERIFY(!password.Matches(QStringLiteral("tabun")));
    // Setting the password again repairs the damaged setting.
    QVERIFY(password.Set(QStringLiteral("nové"), &error));
    QVERIFY(!password.IsDamaged());
}

void PeekPasswordTest::roundsAreBounded_data()
{
    QTest::addColumn<int>("rounds");
    QTest::addColumn<bool>("sound");
    QTest::newRow("the most a check may take") << trainer::kPeekPasswordMaxRounds << true;
    QTest::newRow("one round more") << trainer::kPeekPasswordMaxRounds + 1 << false;
    QTest::newRow("ten million, seventeen seconds a check") << 10000000 << false;
}

void PeekPasswordTest::roundsAreBounded()
{
    QFETCH(int, rounds);
    QFETCH(bool, sound);
    // A setting that is right in itself, only slower to check than a click may take.
    const QByteArray salt("0123456789abcdef");
    // Past the bound the hash would take too long to make here, and a damaged setting is never checked.
    const QByteArray hash = rounds <= trainer::kPeekPasswordMaxRounds + 1
        ? QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, "nové", salt, rounds, 32)
        : QByteArray(32, '\0');
    // The settings folder is made first so QSettings can write the file into it.
    QVERIFY(QDir().mkpath(QFileInfo(SettingsPath()).absolutePath()));
    {
        QSettings settings(SettingsPath(), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("PeekPassword"));
        settings.setValue(QStringLiteral("Algorithm"), QStringLiteral("PBKDF2-SHA256"));
        settings.setValue(QStringLiteral("Iterations"), rounds);
        settings.setValue(QStringLiteral("Salt"), QString::fromLatin1(salt.toBase64()));
        settings.setValue(QStringLiteral("Hash"), QString::fromLatin1(hash.toBase64()));
    }
    const PeekPassword password(SettingsPath());
    QCOMPARE(password.IsDamaged(), !sound);
    QCOMPARE(password.Matches(QStringLiteral("nové")), sound);
    QVERIFY(!password.Matches(QStringLiteral("tabun")));
}

void PeekPasswordTest::settingsAreForTheOwnerOnly()
{
    QVERIFY(QDir().mkpath(QFileInfo(SettingsPath()).absolutePath()));
    {
        QFile old(SettingsPath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old file is readable by group and others; Set must narrow it to 0600 rather than
        // keep that mode.
        QVERIFY(old.setPermissions(old.permissions() | QFile::ReadGroup | QFile::ReadOther));
    }
    QString error;
    QVERIFY2(PeekPassword(SettingsPath()).Set(QStringLiteral("nové"), &error), qPrintable(error));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(SettingsPath()).constData(), &status), 0);
    // Only the permission bits, masked with 0777, must equal owner read and write.
    QCOMPARE(status.st_mode & 0777, mode_t(0600));
}

void PeekPasswordTest::emptyOrUnwritableIsRefused()
{
    PeekPassword password(SettingsPath());
    QString error;
    QVERIFY(!password.Set(QString(), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(SettingsPath()));

    // mkpath on the settings path makes a directory named trainer.conf, so writing the file there
    // must fail.
    QVERIFY(QDir(folder_->path()).mkpath(SettingsPath()));  // a folder where the file belongs
    error.clear();
    QVERIFY(!password.Set(QStringLiteral("nové"), &error));
    QVERIFY2(error.contains(QStringLiteral("trainer.conf")), qPrintable(error));
    // The failed Set leaves the default in force.
    QVERIFY(password.Matches(QStringLiteral("tabun")));
}

void PeekPasswordTest::fullDiskKeepsTheOldPassword()
{
    PeekPassword password(SettingsPath());
    QString error;
    QVERIFY(password.Set(QStringLiteral("staré"), &error));
    const QByteArray old = SettingsBytes();
    bool set = true;
    {
        // With a zero-byte file size limit, any write of the settings fails with EFBIG.
        const testsupport::FileSizeLimit full(0);
        set = password.Set(QStringLiteral("nové"), &error);
    }
    QVERIFY(!set);
    // The error names the settings path and the system's text for EFBIG.
    QCOMPARE(error,
             QStringLiteral("cannot write the settings file %1: %2").arg(SettingsPath(), qt_error_string(EFBIG)));
    QCOMPARE(SettingsBytes(), old);
    QVERIFY(password.Matches(QStringLiteral("staré")));
    // No temporary file is left beside trainer.conf.
    QCOMPARE(QDir(QFileInfo(SettingsPath()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("trainer.conf")});
}

void PeekPasswordTest::toolSetsThePassword_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("password");
    QTest::newRow("line feed") << QByteArray("nové heslo\n") << "nové heslo";
    QTest::newRow("carriage return and line feed") << QByteArray("nové heslo\r\n") << "nové heslo";
    QTest::newRow("no line end") << QByteArray("nové heslo") << "nové heslo";
    QTest::newRow("spaces count") << QByteArray(" tabun \n") << " tabun ";
    // Only the first line is the password, its LF or CRLF ending removed, while spaces at either
    // end stay part of it.
    QTest::newRow("only the first line") << QByteArray("first\nsecond\n") << "first";
}

void PeekPasswordTest::toolSetsThePassword()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, password);
    QCOMPARE(Tool({}, input), 0);
    const PeekPassword stored(SettingsPath());
    QVERIFY(stored.Matches(password));
    QVERIFY(!stored.Matches(QStringLiteral("tabun")));
    // trimmed() makes the spaced row look for "tabun" itself in the stored bytes.
    QVERIFY(!SettingsBytes().contains(password.trimmed().toUtf8()));
}

void PeekPasswordTest::toolRefusesAnEmptyPasswordAndExtraArguments()
{
    // A bare line end and empty input both give an empty password, so the tool exits with 1.
    QCOMPARE(Tool({}, QByteArray("\n")), 1);
    QCOMPARE(Tool({}, QByteArray()), 1);
    // Any argument other than --reset makes the tool exit with 2.
    QCOMPARE(Tool({QStringLiteral("tabun2")}, QByteArray("x\n")), 2);
    QCOMPARE(Tool({QStringLiteral("--unknown")}, QByteArray("x\n")), 2);
    // None of the refused runs creates the settings file.
    QVERIFY(!QFile::exists(SettingsPath()));
}

void PeekPasswordTest::toolResets()
{
    QCOMPARE(Tool({}, QByteArray("nové\n")), 0);
    QVERIFY(!PeekPassword(SettingsPath()).Matches(QStringLiteral("tabun")));
    // --reset needs no input and brings the default back.
    QCOMPARE(Tool({QStringLiteral("--reset")}, QByteArray()), 0);
    QVERIFY(PeekPassword(SettingsPath()).Matches(QStringLiteral("tabun")));
    QVERIFY(!PeekPassword(SettingsPath()).Matches(QStringLiteral("nové")));
}

QTEST_GUILESS_MAIN(PeekPasswordTest)
#include "test_peek_password.moc"
