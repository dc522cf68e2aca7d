/*
 * Sets up and drives a private PostgreSQL server through its own command line tools. The
 * constructor looks for the binaries, writes the service file and runs initdb; a failure on the
 * way is left as text in why_, so available() has to be checked before start(). Commands go
 * through run(), which changes to the postgres account under root, and psql reaches the server
 * through the service file named in PGSERVICEFILE.
 */
#include "Server.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <pwd.h>
#include <unistd.h>

TestovaciServer::TestovaciServer() {
    const QStringList verze =
        QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // The loop does not stop at the first hit: the last listed version that has pg_ctl is used.
    // bin_ keeps its final slash, so a program name can be appended directly.
    for (const QString& v : verze)
        if (QFile::exists(QStringLiteral("/usr/lib/postgresql/%1/bin/pg_ctl").arg(v)))
            bin_ = QStringLiteral("/usr/lib/postgresql/%1/bin/").arg(v);
    if (bin_.isEmpty()) {
        why_ = QStringLiteral("PostgreSQL server binaries (initdb, pg_ctl) are not installed");
        return;
    }
    // The temporary folder belongs to root at this point. The server's account must own it before
    // initdb can create the cluster there.
    if (geteuid() == 0) {
        const passwd* ucet = getpwnam("postgres");
        if (!ucet || chown(QFile::encodeName(dir_.path()).constData(), ucet->pw_uid, ucet->pw_gid) != 0) {
            why_ = QStringLiteral("no unprivileged 'postgres' account to run the server as");
            return;
        }
    }
    QFile service(cesta(QStringLiteral("pg_service.conf")));
    service.open(QIODevice::WriteOnly);
    // libpq takes a host that starts with a slash as the folder of a unix socket; the port then
    // only forms the socket's file name.
    service.write(QStringLiteral("[%1]\nhost=%2\nport=5432\nuser=postgres\ndbname=postgres\n")
                      .arg(sluzba(), dir_.path())
                      .toUtf8());
    service.close();
    qputenv("PGSERVICEFILE", QFile::encodeName(service.fileName()));
    QString vystup;
    if (!run(bin_ + QStringLiteral("initdb"),
             {QStringLiteral("-D"), cesta(QStringLiteral("data")), QStringLiteral("-A"),
              QStringLiteral("trust"), QStringLiteral("-U"), QStringLiteral("postgres"),
              QStringLiteral("--no-sync"), QStringLiteral("-E"), QStringLiteral("UTF8")},
             &vystup))
        why_ = QStringLiteral("initdb failed: ") + vystup;
}

TestovaciServer::~TestovaciServer() {
    // Members are destroyed after this body, so the server is down before dir_ deletes the folder
    // under it. If it was never started, pg_ctl just fails and the result is ignored.
    if (available())
        stop();
}

bool TestovaciServer::run(const QString& program, const QStringList& arguments, QString* output) {
    QProcess proces;
    proces.setProcessChannelMode(QProcess::MergedChannels);
    if (geteuid() == 0)
        proces.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                                                            QStringLiteral("--"), program} +
                                                    arguments);
    else
        proces.start(program, arguments);
    // False after two minutes without an end, and also when the program could not be started.
    const bool hotovo = proces.waitForFinished(120000);
    if (output)
        *output = QString::fromLocal8Bit(proces.readAll());
    return hotovo && proces.exitStatus() == QProcess::NormalExit && proces.exitCode() == 0;
}

bool TestovaciServer::start() {
    // The -w makes pg_ctl return only once the server accepts connections. With no TCP address,
    // port 5432 cannot clash with another server; fsync is off since the data is thrown away.
    return run(bin_ + QStringLiteral("pg_ctl"),
               {QStringLiteral("-D"), cesta(QStringLiteral("data")), QStringLiteral("-l"),
                cesta(QStringLiteral("server.log")), QStringLiteral("-w"), QStringLiteral("-o"),
                QStringLiteral("-k %1 -c listen_addresses='' -c fsync=off").arg(dir_.path()),
                QStringLiteral("start")});
}

bool TestovaciServer::stop() {
    return run(bin_ + QStringLiteral("pg_ctl"),
               {QStringLiteral("-D"), cesta(QStringLiteral("data")), QStringLiteral("-w"),
                QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("stop")});
}

QString TestovaciServer::psql(const QString& sql, const QString& sluzba) {
    QString vystup;
    // Output is returned only on failure, so a test that wants to check a value must write SQL
    // that fails when the value is wrong.
    if (run(bin_ + QStringLiteral("psql"),
            {QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-qAt"),
             QStringLiteral("service=") + sluzba, QStringLiteral("-c"), sql},
            &vystup))
        return {};
    return vystup.isEmpty() ? QStringLiteral("psql failed") : vystup;
}

QString TestovaciServer::psqlSoubor(const QString& soubor) {
    QString vystup;
    // Without ON_ERROR_STOP psql would carry on after a failed statement in the file and still
    // exit with 0.
    if (run(bin_ + QStringLiteral("psql"),
            {QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-q"),
             QStringLiteral("service=") + sluzba(), QStringLiteral("-f"), soubor},
            &vystup))
        return {};
    // Empty means success, so a failure that printed nothing needs a text of its own.
    return vystup.isEmpty() ? QStringLiteral("psql failed") : vystup;
}

void TestovaciServer::pridejSluzbu(const QString& jmeno, const QString& parametry) {
    QFile service(cesta(QStringLiteral("pg_service.conf")));
    service.open(QIODevice::Append);
    service.write(QStringLiteral("[%1]\n%2\n").arg(jmeno, parametry).toUtf8());
}

void TestovaciServer::pridejSluzbu(const QString& jmeno, const QString& role, const QString& databaze) {
    pridejSluzbu(jmeno,
                 QStringLiteral("host=%1\nport=5432\nuser=%2\ndbname=%3").arg(dir_.path(), role, databaze));
}

QString TestovaciServer::nastavJakoSkola() {
    if (!start())
        return QStringLiteral("the server did not start");
    const QString chyba = psqlSoubor(QStringLiteral(CHEMIE_SOURCE_DIR "/packaging/vysledky-server.sql"));
    if (!chyba.isEmpty())
        return chyba;
    // Only the services are written here; the roles and the database they name have to come from
    // the SQL file run just before.
    for (const char* role : {"zak", "ucitel"})
        pridejSluzbu(QStringLiteral("prvkovna-") + QLatin1String(role), QLatin1String(role),
                     QStringLiteral("prvkovna"));
    pridejSluzbu(QStringLiteral("prvkovna-spravce"), QStringLiteral("postgres"), QStringLiteral("prvkovna"));
    return {};
}
