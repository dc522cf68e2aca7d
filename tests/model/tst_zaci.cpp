// Who is practising, without a window: the class list reader and the pupils remembered on an account.
#include "base/Cp1250.h"
#include "base/IoError.h"
#include "model/Zaci.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

Zak zak(const char* jmeno, const char* prijmeni, const char* trida = "") {
    return {QString::fromUtf8(jmeno), QString::fromUtf8(prijmeni), QString::fromUtf8(trida)};
}

// "Jana Nováková, 8.A; Petr Novák" for a comparison that shows what differs.
QString popisy(const std::vector<Zak>& zaci) {
    QStringList popisy;
    for (const Zak& z : zaci)
        popisy << z.popis();
    return popisy.join(QStringLiteral("; "));
}

} // namespace

class TestZaci : public QObject {
    Q_OBJECT

private slots:
    void seznamTridy_data() {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QString>("zaci");
        QTest::newRow("UTF-8 se záhlavím a prázdným řádkem")
            << QByteArray("jméno;příjmení;třída\r\nJana;Nováková;8.A\r\n\r\n Petr ; Šťastný ;8.B\r\n")
            << "Jana Nováková, 8.A; Petr Šťastný, 8.B";
        QTest::newRow("UTF-8 se značkou BOM, záhlaví bez diakritiky")
            << QByteArray("\xEF\xBB\xBFJmeno;Prijmeni;Trida\nJana;Nováková;8.A") << "Jana Nováková, 8.A";
        QTest::newRow("kódová stránka 1250 bez záhlaví")
            << QByteArray(toCp1250(QStringLiteral("Řehoř;Žďárský;9.C\r\nJana;Nováková;\r\n")).c_str())
            << "Řehoř Žďárský, 9.C; Jana Nováková";
        QTest::newRow("části v uvozovkách z tabulkového procesoru")
            << QByteArray("\"Jana\";\"Nováková\";\"8.A\"\n") << "Jana Nováková, 8.A";
    }

    void seznamTridy() {
        QFETCH(QByteArray, obsah);
        QFETCH(QString, zaci);
        const QString soubor = zapis("trida.csv", obsah);
        QCOMPARE(popisy(NactiSeznamTridy(soubor.toStdString())), zaci);
    }

    void vadnySeznam_data() {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QString>("chyba"); // after "Soubor <path>"
        QTest::newRow("chybí příjmení")
            << QByteArray("Jana;Nováková;8.A\nPetr;;8.A\n") << ", řádek 2: chybí příjmení.";
        QTest::newRow("čárky místo středníků")
            << QByteArray("jméno;příjmení;třída\nJana,Nováková,8.A\n")
            << ", řádek 2: řádek má mít tři části oddělené středníkem (jméno;příjmení;třída), má 1 část.";
        QTest::newRow("čtyři části") << QByteArray("Jana;Nováková;8.A;x\n")
                                     << ", řádek 1: řádek má mít tři části oddělené středníkem "
                                        "(jméno;příjmení;třída), má 4 části.";
        QTest::newRow("dlouhá třída")
            << QByteArray("Jana;Nováková;8.A gymnázium\n") << ", řádek 1: třída je delší než 10 znaků.";
        QTest::newRow("znak mimo kódovou stránku 1250")
            << QByteArray("Jana;Nováková;8.A\nLan;Nguyễn;8.A\n")
            << ", řádek 2: znak \"ễ\" nelze zapsat v kódování windows-1250, které program používá.";
        QTest::newRow("jen záhlaví") << QByteArray("jméno;příjmení;třída\n") << ": v seznamu není žádný žák.";
    }

    // A broken line names the file and the line, and the list gives nobody.
    void vadnySeznam() {
        QFETCH(QByteArray, obsah);
        QFETCH(QString, chyba);
        const QString soubor = zapis("trida.csv", obsah);
        try {
            QFAIL(qPrintable(popisy(NactiSeznamTridy(soubor.toStdString()))));
        } catch (const IoError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Soubor ") + soubor + chyba);
        }
    }

    void chybaZaka_data() {
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<QString>("prijmeni");
        QTest::addColumn<QString>("trida");
        QTest::addColumn<QString>("chyba");
        QTest::newRow("bez třídy") << "Jana"
                                   << "Nováková"
                                   << ""
                                   << "";
        QTest::newRow("bez jména") << ""
                                   << "Nováková"
                                   << "8.A"
                                   << "chybí jméno";
        QTest::newRow("středník")
            << "Jana;Eva"
            << "Nováková"
            << "8.A"
            << "jméno obsahuje středník, který v seznamu žáků odděluje jméno, příjmení a třídu";
        QTest::newRow("tabulátor") << "Jana"
                                   << "Nová\tková"
                                   << ""
                                   << "příjmení obsahuje řídicí znak";
        QTest::newRow("40 znaků") << QString(kDelkaJmena, QLatin1Char('a')) << "Nováková"
                                  << ""
                                  << "";
        QTest::newRow("41 znaků") << "Jana" << QString(kDelkaJmena + 1, QChar(0x161)) << ""
                                  << "příjmení je delší než 40 znaků";
    }

    void chybaZaka() {
        QFETCH(QString, jmeno);
        QFETCH(QString, prijmeni);
        QFETCH(QString, trida);
        QFETCH(QString, chyba);
        QCOMPARE(QString::fromStdString(ChybaZaka({jmeno, prijmeni, trida})), chyba);
    }

    void ceskeRazeni() {
        std::vector<Zak> zaci = {zak("Jan", "Hruška"),         zak("Eva", "Chalupová"),
                                 zak("Adam", "Čermák"),        zak("Petr", "Cibulka"),
                                 zak("Bára", "čermák", "7.B"), zak("Bára", "Čermák", "6.A")};
        SeradZaky(zaci);
        QCOMPARE(popisy(zaci),
                 QStringLiteral("Petr Cibulka; Adam Čermák; Bára Čermák, 6.A; Bára čermák, 7.B; "
                                "Jan Hruška; Eva Chalupová"));
    }

    // Set once, the pupil is there for the next start of the program, and so are the pupils to choose from.
    void zapamatovanoPoRestartu() {
        const QString soubor = slozka_.filePath("novy/prvkovna/zaci.conf");
        {
            ZaciUctu zaci(soubor);
            QVERIFY(!zaci.zak());
            QCOMPARE(zaci.kdoProcvicuje(), (Zak{PrihlasovaciJmeno(), {}, {}}));
            QCOMPARE(zaci.kdoProcvicuje().popis(), PrihlasovaciJmeno());
            zaci.pridej({zak("Řehoř", "Žďárský", "9.C"), zak("Jana", "Nováková", "8.A")});
            zaci.nastav(zak(" Petr ", "Šťastný ", "8.B"));
        }
        // Only the account may read the names.
        QCOMPARE(QFile::permissions(soubor) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ZaciUctu znovu(soubor);
        QCOMPARE(znovu.zak(), zak("Petr", "Šťastný", "8.B"));
        QCOMPARE(popisy(znovu.znami()),
                 QStringLiteral("Jana Nováková, 8.A; Petr Šťastný, 8.B; Řehoř Žďárský, 9.C"));
    }

    // Each pupil is known once however the letters are written; the signal comes with a change only.
    void nastaveniAZmena() {
        ZaciUctu zaci(slozka_.filePath("zmena.conf"));
        QSignalSpy zmeny(&zaci, &ZaciUctu::zmenaZaka);
        zaci.pridej({zak("Jana", "Nováková", "8.A")});
        QCOMPARE(zmeny.count(), 0);
        zaci.nastav(zak("jana", "NOVÁKOVÁ", "8.a"));
        zaci.nastav(zak("jana", "NOVÁKOVÁ", "8.a"));
        QCOMPARE(zmeny.count(), 1);
        QCOMPARE(zmeny.at(0).at(0).value<Zak>(), zak("jana", "NOVÁKOVÁ", "8.a"));
        zaci.pridej({zak("Jana", "Nováková", "8.A"), zak("Jana", "Nováková", "8.B")});
        QCOMPARE(popisy(zaci.znami()), QStringLiteral("Jana Nováková, 8.A; Jana Nováková, 8.B"));
    }

    // Neither a name that cannot be kept nor a file that cannot be written changes anything.
    void nicSeNezmeni() {
        const QString slozka = slozka_.filePath("zmizi");
        const QString soubor = slozka + "/zaci.conf";
        ZaciUctu zaci(soubor);
        zaci.nastav(zak("Jana", "Nováková", "8.A"));
        QSignalSpy zmeny(&zaci, &ZaciUctu::zmenaZaka);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, zaci.nastav(zak("Petr", "  ")));
        // A file where its folder should be: not even the administrator could write there.
        QVERIFY(QDir(slozka).removeRecursively());
        zapis("zmizi", "");
        try {
            zaci.nastav(zak("Petr", "Novák"));
            QFAIL("nastaveno, ač soubor nelze zapsat");
        } catch (const IoError& e) {
            QVERIFY(
                QString::fromUtf8(e.what()).startsWith(QStringLiteral("Soubor ") + soubor + " nelze zapsat"));
        }
        QVERIFY_THROWS_EXCEPTION(IoError, zaci.pridej({zak("Eva", "Malá")}));
        QCOMPARE(zmeny.count(), 0);
        QCOMPARE(zaci.zak(), zak("Jana", "Nováková", "8.A"));
        QCOMPARE(popisy(zaci.znami()), QStringLiteral("Jana Nováková, 8.A"));
    }

private:
    QString zapis(const char* jmeno, const QByteArray& obsah) {
        const QString cesta = slozka_.filePath(QString::fromLatin1(jmeno));
        QFile soubor(cesta);
        if (!soubor.open(QIODevice::WriteOnly | QIODevice::Truncate) || soubor.write(obsah) != obsah.size())
            qFatal("nelze zapsat %s", qPrintable(cesta));
        return cesta;
    }

    QTemporaryDir slozka_;
};

QTEST_GUILESS_MAIN(TestZaci)
#include "tst_zaci.moc"
