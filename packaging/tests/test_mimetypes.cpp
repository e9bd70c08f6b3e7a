// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file types that the package adds to the desktop, read the way the desktop reads them.
#include "files/WordFiles.h"

#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// Each data row of fileTypes makes a file in the temporary folder and asks Qt's MIME database for
// its type. initTestCase must run first, because it builds that database from the system's and the
// package's definitions and points the search path at it.
class TestMimeTypes : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so the merged MIME database under share/mime and every
    // file made by Made stay until the last test ends.
    QTemporaryDir folder_;

    // Returns the path of a new file of the given kind inside folder_. Any kind not matched above,
    // such as "troff", falls to a short manual page text.
    QString Made(const QString& name, const QString& kind)
    {
        const QString path = folder_.filePath(name);
        if (kind == QLatin1String("vocabulary"))
            files::CreateFile(path, files::FileKind::Vocabulary, {{QStringLiteral("house"), QStringLiteral("dom")}});
        else if (kind == QLatin1String("hangman"))
            files::CreateFile(path, files::FileKind::Hangman,
                              {{QStringLiteral("cat"), QStringLiteral("It says miaow.")}});
        else if (kind == QLatin1String("dictionary"))
            files::CreateFile(path, files::FileKind::Dictionary, {{QStringLiteral("house"), QStringLiteral("dom")}});
        else if (kind == QLatin1String("foreign"))
            MakeForeign(path);
        else
            Write(path, ".TH LS 1\n.SH NAME\nls \\- list directory contents\n");
        return path;
    }

    // Builds an SQLite file whose one table is created here directly and not through
    // files::CreateFile. The inner block destroys the database handle and the query before
    // removeDatabase; Qt warns that a connection is still in use if they outlive it.
    static void MakeForeign(const QString& path)
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE Anglictina (Anglicky TEXT, Cesky TEXT)")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    }

    // The write must take the whole content, and the flush must succeed, before the QFile closes
    // at the end of the scope.
    static void Write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
        QVERIFY(file.flush());
    }

private slots:
    void initTestCase()
    {
        // Test mode swaps the user's own data folder for a test one, so MIME definitions in the
        // user's home folder do not take part.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder_.isValid());
        // The desktop's MIME database with this project's types added, made as an installation makes it:
        // the package's file beside the system's, merged by update-mime-database.
        const QString mime = folder_.filePath(QStringLiteral("share/mime"));
        // update-mime-database expects the source XML files in a "packages" folder under the
        // directory it is given.
        QVERIFY(QDir().mkpath(mime + QStringLiteral("/packages")));
        for (const QString& package :
             {QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml"),
              QStringLiteral(LEXORA_SOURCE_DIR "/packaging/mime/packages/sk.lexora.Lexora.xml")}) {
            QVERIFY2(QFile::copy(package, mime + QStringLiteral("/packages/") + QFileInfo(package).fileName()),
                     qPrintable(package));
        }
        // Exit code 0 is required; the tool writes the compiled files that QMimeDatabase reads
        // next to the packages folder.
        QCOMPARE(QProcess::execute(QStringLiteral("update-mime-database"), {mime}), 0);
        // Set before any test makes a QMimeDatabase, so lookups search folder_/share and not the
        // system's own MIME directories.
        QVERIFY(qputenv("XDG_DATA_DIRS", QFile::encodeName(folder_.filePath(QStringLiteral("share")))));
    }

    void fileTypes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("type");
        // clang-format off
        QTest::newRow("lesson") << "lekcia1.ang" << "vocabulary" << "application/x-lexora-vocabulary";
        // Without an extension, only the file's content can give the lexora type, so this row
        // checks the package's content rules.
        QTest::newRow("lesson without extension") << "lekcia1" << "vocabulary" << "application/x-lexora-vocabulary";
        // The ".db" suffix must not win over the content: the file is still one of ours.
        QTest::newRow("lesson under another name") << "lekcia1.db" << "vocabulary" << "application/x-lexora-vocabulary";
        QTest::newRow("hangman words") << "slova.man" << "hangman" << "application/x-lexora-hangman";
        QTest::newRow("hangman without extension") << "slova" << "hangman" << "application/x-lexora-hangman";
        // A dictionary is made by the same CreateFile, yet it is expected to stay the generic
        // SQLite type and not become a lexora type.
        QTest::newRow("another kind of ours") << "Slovnik.slo" << "dictionary" << "application/vnd.sqlite3";
        QTest::newRow("foreign database") << "cudzi.db" << "foreign" << "application/vnd.sqlite3";
        // Passes only if freedesktop.org.xml was copied and merged, since the manual page type
        // comes from the system's definitions.
        QTest::newRow("manual page") << "ls.1" << "troff" << "application/x-troff-man";
        // clang-format on
    }
    void fileTypes()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, type);
        const QString path = Made(name, kind);
        // mimeTypeForFile with its default mode weighs both the name and the content, which the
        // rows without an extension rely on.
        QCOMPARE(QMimeDatabase().mimeTypeForFile(path).name(), type);
    }

    void vocabularyIsAnSqliteFile()
    {
        // Checks the declared type itself: it must exist, inherit the generic SQLite type, and
        // list "ang" as its only suffix.
        const QMimeType vocabulary = QMimeDatabase().mimeTypeForName(QStringLiteral("application/x-lexora-vocabulary"));
        QVERIFY(vocabulary.isValid());
        QVERIFY(vocabulary.inherits(QStringLiteral("application/vnd.sqlite3")));
        QCOMPARE(vocabulary.suffixes(), QStringList{"ang"});
    }
};

QTEST_MAIN(TestMimeTypes)
#include "test_mimetypes.moc"
