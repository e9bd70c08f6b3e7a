// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/LikePattern.h"
#include "common/SqlFunctions.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// The Like rules of the Access SQL dialect, as the lookup window filters with them: the matcher itself,
// and the same table through the SQL function that queries call.
class TestLikePattern : public QObject {
    Q_OBJECT

private slots:
    // An in-memory database under its own connection name, with the suite's SQL functions
    // registered so that access_like and fold_case can be called.
    void initTestCase()
    {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("like"));
        db_.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db_.open());
        QVERIFY(common::RegisterSqlFunctions(db_));
    }

    // The handle is released before removeDatabase, so the connection is no longer in use when it
    // is removed.
    void cleanupTestCase()
    {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("like"));
    }

    // The rules under test: * is any run, ? one character, # one digit, and brackets hold sets or
    // ranges, with ! negating them. Case is ignored, Slovak letters included, but accents are
    // kept. % and _ are plain text, an unbalanced [ is itself, and the whole text must match.
    void matches_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");

        // clang-format off
        QTest::newRow("prefix") << "ab*" << "abeceda" << true;
        QTest::newRow("prefix is not infix") << "ab*" << "kabát" << false;
        QTest::newRow("case of ascii") << "AB*" << "abeceda" << true;
        QTest::newRow("case of č") << "č*" << "Čaj" << true;
        QTest::newRow("case of Č in the pattern") << "ČA*" << "čaj" << true;
        QTest::newRow("case of ž ľ ť ň ô") << "žĽŤŇÔ" << "ŽľťňÔ" << true;
        QTest::newRow("accents kept: c is not č") << "c*" << "čaj" << false;
        QTest::newRow("accents kept: a is not á") << "a" << "á" << false;
        QTest::newRow("decomposed text composes") << QString::fromUtf8("č*") << QStringLiteral("c\u030Caj") << true;
        QTest::newRow("star matches nothing") << "abc*" << "abc" << true;
        QTest::newRow("star in the middle") << "a*c" << "abbbc" << true;
        QTest::newRow("star needs the end") << "a*c" << "abbbcd" << false;
        QTest::newRow("stars backtrack") << "*ab*ab" << "xabyabab" << true;
        QTest::newRow("star alone matches empty") << "*" << "" << true;
        QTest::newRow("question mark is one") << "a?c" << "abc" << true;
        QTest::newRow("question mark is not none") << "a?c" << "ac" << false;
        QTest::newRow("question mark takes a Slovak letter") << "?aj" << "čaj" << true;
        QTest::newRow("number sign is a digit") << "##1*" << "811 01" << true;
        QTest::newRow("number sign is not a letter") << "#*" << "a1" << false;
        QTest::newRow("set") << "[bc]at" << "cat" << true;
        QTest::newRow("set misses") << "[bc]at" << "hat" << false;
        QTest::newRow("set ignores case") << "[BC]at" << "cat" << true;
        QTest::newRow("range") << "[a-f]*" << "echo" << true;
        QTest::newRow("range misses") << "[a-f]*" << "zebra" << false;
        QTest::newRow("range ignores case") << "[A-F]*" << "Echo" << true;
        QTest::newRow("range backwards holds nothing") << "[f-a]*" << "echo" << false;
        QTest::newRow("negated set") << "[!abc]*" << "dom" << true;
        QTest::newRow("negated set misses") << "[!abc]*" << "auto" << false;
        QTest::newRow("negated range") << "[!0-9]*" << "x1" << true;
        QTest::newRow("hyphen at the end is itself") << "a[x-]b" << "a-b" << true;
        QTest::newRow("asterisk in brackets is itself") << "a[*]" << "a*" << true;
        QTest::newRow("asterisk in brackets is not a run") << "a[*]" << "ab" << false;
        QTest::newRow("question mark in brackets") << "[?]*" << "?x" << true;
        QTest::newRow("bracket in brackets") << "[[]*" << "[x" << true;
        QTest::newRow("empty brackets are nothing") << "a[]b" << "ab" << true;
        QTest::newRow("unbalanced bracket is itself") << "[ab*" << "[abc" << true;
        QTest::newRow("unbalanced bracket is not a set") << "[ab*" << "abc" << false;
        QTest::newRow("closing bracket alone is itself") << "a]*" << "a]b" << true;
        QTest::newRow("exclamation mark outside brackets") << "!*" << "!x" << true;
        QTest::newRow("apostrophe") << "O'*" << "O'Brien" << true;
        QTest::newRow("quote injection is text") << "x' OR '1'='1*" << "x' OR '1'='1 a" << true;
        QTest::newRow("quote injection finds nothing else") << "x' OR '1'='1*" << "abc" << false;
        QTest::newRow("leading space counts") << " *" << "a" << false;
        QTest::newRow("leading space matches") << " *" << " a" << true;
        QTest::newRow("percent is no wildcard") << "%*" << "abc" << false;
        QTest::newRow("underscore is no wildcard") << "a_c" << "abc" << false;
        // The letter is one code point held as two UTF-16 units, yet ? takes it as a single
        // character.
        QTest::newRow("a letter beyond two bytes is one") << "?x" << QStringLiteral("\U0001D538x") << true;
        QTest::newRow("a letter beyond two bytes folds") << QStringLiteral("\U00010400*") << QStringLiteral("\U00010428a") << true;
        // clang-format on
    }

    // The matcher and the SQL function must agree on every row; the function returns 1 for a match
    // and 0 otherwise.
    void matches()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(common::LikePattern(pattern).Matches(text), expected);

        QSqlQuery query(db_);
        QVERIFY(query.prepare(QStringLiteral("SELECT access_like(?, ?)")));
        query.addBindValue(pattern);
        query.addBindValue(text);
        QVERIFY2(query.exec() && query.next(), qPrintable(query.lastError().text()));
        QCOMPARE(query.value(0).toInt(), expected ? 1 : 0);
    }

    // A null value never matches, not even *, while an empty string does. In SQL a null in either
    // argument gives 0, and fold_case keeps null as null.
    void nullNeverMatches()
    {
        QVERIFY(!common::LikePattern(QStringLiteral("*")).Matches(QVariant()));
        QVERIFY(common::LikePattern(QStringLiteral("*")).Matches(QVariant(QString())));
        QSqlQuery query(db_);
        QVERIFY(query.exec(
            QStringLiteral("SELECT access_like('*', NULL), access_like(NULL, 'a'), fold_case(NULL) IS NULL")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 0);
        QCOMPARE(query.value(1).toInt(), 0);
        QCOMPARE(query.value(2).toInt(), 1);
    }

    // The literal prefix is the folded text before the first wildcard, which the filter turns into
    // an index range. It is empty when the pattern starts with a wildcard, and a leading space is
    // kept.
    void literalPrefix_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("prefix");
        // clang-format off
        QTest::newRow("word") << "Abc*" << "abc";
        QTest::newRow("Slovak") << "ŽIL*" << "žil";
        QTest::newRow("up to a question mark") << "ab?d*" << "ab";
        QTest::newRow("up to a set") << "a[bc]*" << "a";
        QTest::newRow("unbalanced bracket is literal") << "a[b*" << "a[b";
        QTest::newRow("wildcard first") << "*ab" << "";
        QTest::newRow("space") << " *" << " ";
        // clang-format on
    }

    void literalPrefix()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, prefix);
        QCOMPARE(common::LikePattern(pattern).LiteralPrefix(), prefix);
    }

    // Folding lower-cases Slovak capitals and composes c plus a combining caron into č. The SQL
    // function must give the same result.
    void foldCase()
    {
        QCOMPARE(common::FoldCase(QStringLiteral("ŠŤASTNÝ Čaj ĽAN ÄÔ")), QStringLiteral("šťastný čaj ľan äô"));
        QCOMPARE(common::FoldCase(QStringLiteral("c\u030C")), QStringLiteral("č"));
        QSqlQuery query(db_);
        QVERIFY(query.exec(QStringLiteral("SELECT fold_case('ŽILINA')")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("žilina"));
    }

private:
    // One connection shared by every test function, opened in initTestCase and removed in
    // cleanupTestCase.
    QSqlDatabase db_;
};

QTEST_GUILESS_MAIN(TestLikePattern)
#include "test_likepattern.moc"
