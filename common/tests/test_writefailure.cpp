// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reasons the user reads when a write fails: the common ones in Slovak, the system's text otherwise.
#include "common/WriteFailure.h"

#include <QDir>
#include <QSqlError>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

// Each test hands FileWriteFailure or DatabaseWriteFailure a failure and compares the returned
// reason with one fixed Slovak text; the data functions hold the cases.
class TestWriteFailure : public QObject {
    Q_OBJECT

private slots:
    // The system texts come from qt_error_string on errno values, so they match this platform's
    // own wording, not a copied English string.
    void fileFailures_data()
    {
        QTest::addColumn<QString>("systemText");
        QTest::addColumn<QString>("reason");
        const QString noPermission = QStringLiteral("nemáte povolenie zapisovať do tohto súboru alebo priečinka");
        // clang-format off
        QTest::newRow("permission denied") << qt_error_string(EACCES) << noPermission;
        // EPERM shares the reason of EACCES; the user is told the same thing for both.
        QTest::newRow("not permitted") << qt_error_string(EPERM) << noPermission;
        QTest::newRow("no space") << qt_error_string(ENOSPC) << "disk je plný";
        // A quota that is used up counts as a full disk.
        QTest::newRow("quota") << qt_error_string(EDQUOT) << "disk je plný";
        QTest::newRow("read-only file system") << qt_error_string(EROFS) << "disk alebo médium je určené iba na čítanie";
        QTest::newRow("is a directory") << qt_error_string(EISDIR) << "na tom mieste je priečinok s rovnakým menom";
        QTest::newRow("busy") << qt_error_string(EBUSY) << "súbor práve používa iný program";
        // The system text sits inside a longer message here; the expected reason shows it is still
        // recognised and not only matched as the whole text.
        QTest::newRow("in a longer text") << QStringLiteral("Cannot rename: %1").arg(qt_error_string(ENOSPC)) << "disk je plný";
        // A text that is not recognised comes back unchanged, so EIO gives its own system text.
        QTest::newRow("anything else as it is") << qt_error_string(EIO) << qt_error_string(EIO);
        QTest::newRow("no text") << QString() << QString();
        // clang-format on
    }

    void fileFailures()
    {
        QFETCH(QString, systemText);
        // A fresh temporary directory holds nothing at the path, so only the text decides the
        // reason.
        QTemporaryDir dir;
        QTEST(common::FileWriteFailure(dir.filePath(QStringLiteral("setup.dll")), systemText), "reason");
    }

    void folderInTheWay()
    {
        // Qt's own English for this case is never shown.
        QTemporaryDir dir;
        // A real folder at the path gives the folder reason, even though the text is not the
        // EISDIR wording.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("setup.dll")));
        QCOMPARE(common::FileWriteFailure(dir.filePath(QStringLiteral("setup.dll")),
                                          QStringLiteral("Filename refers to a directory")),
                 QStringLiteral("na tom mieste je priečinok s rovnakým menom"));
    }

    void databaseFailures_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("reason");
        // clang-format off
        QTest::newRow("busy") << "5" << "súbor práve používa iný program";
        // Other codes fall back to the driver's database text, which the error below sets to
        // "SQLite says".
        QTest::newRow("locked within the own connection") << "6" << "SQLite says";
        QTest::newRow("full") << "13" << "disk je plný";
        QTest::newRow("permission") << "3" << "nemáte povolenie zapisovať do tohto súboru alebo priečinka";
        QTest::newRow("read-only file on a writable disk")
            << "8" << "nemáte povolenie zapisovať do tohto súboru alebo priečinka";
        // 5 | (1 << 8) is 261, whose low eight bits are 5; the busy reason shows that an extended
        // code is judged by its primary part.
        QTest::newRow("extended code") << QString::number(5 | (1 << 8)) << "súbor práve používa iný program";
        QTest::newRow("constraint as SQLite says it") << "19" << "SQLite says";
        // An empty code also gives the driver's text back.
        QTest::newRow("no code") << "" << "SQLite says";
        // clang-format on
    }

    void databaseFailures()
    {
        QFETCH(QString, code);
        QTemporaryDir dir;
        const QSqlError error(QStringLiteral("driver"), QStringLiteral("SQLite says"), QSqlError::StatementError, code);
        QTEST(common::DatabaseWriteFailure(dir.filePath(QStringLiteral("a.ang")), error), "reason");
    }
};

QTEST_MAIN(TestWriteFailure)
#include "test_writefailure.moc"
