#pragma once

#include <QString>
#include <QTemporaryDir>

// A PostgreSQL server of a test's own: a fresh cluster in a temporary folder, listening only on a unix
// socket in that folder, and a libpq service file naming it. Under root it runs as the "postgres" account,
// as the server refuses root. available() is false (and why() says why) where the server binaries are
// missing.
class TestovaciServer {
public:
    TestovaciServer();
    ~TestovaciServer();

    bool available() const { return why_.isEmpty(); }
    const QString& why() const { return why_; }
    bool start();
    bool stop();
    // Runs SQL through a service (the superuser's by default); empty on success, else the output of psql.
    QString psql(const QString& sql, const QString& sluzba = QStringLiteral("prvkovna-test"));
    // Runs a file of SQL through psql as the superuser, as an administrator would; empty on success.
    QString psqlSoubor(const QString& soubor);
    // Starts the server and sets it up as the README has a school do, from the repository's file, with the
    // services of the pupils' role "prvkovna-zak", the teacher's "prvkovna-ucitel" and the administrator's
    // "prvkovna-spravce" to the database prvkovna; empty on success, else what went wrong.
    QString nastavJakoSkola();
    // Adds a service to the service file (set as PGSERVICEFILE), which names this server's superuser
    // connection "prvkovna-test".
    void pridejSluzbu(const QString& jmeno, const QString& parametry);
    // A service on this server's socket as this role, to this database.
    void pridejSluzbu(const QString& jmeno, const QString& role, const QString& databaze);
    static QString sluzba() { return QStringLiteral("prvkovna-test"); }
    QString cesta(const QString& jmeno) const { return dir_.filePath(jmeno); }

private:
    bool run(const QString& program, const QStringList& arguments, QString* output = nullptr);

    QTemporaryDir dir_;
    QString bin_;
    QString why_;
};
