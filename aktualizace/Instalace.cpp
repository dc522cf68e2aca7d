#include "Instalace.h"

#include "Nesene.h"
#include "Soubory.h"

#include "base/DataFolders.h"
#include "base/IoError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace aktualizace {

namespace fs = std::filesystem;

namespace {

constexpr qint64 kMezVelikostiSpojovacek = 3000;
// How long dpkg may take to answer whether a folder belongs to a package.
constexpr int kCekaniNaDpkg = 60000;

fs::path naCestu(const QString& cesta) {
    return fs::path(QFile::encodeName(cesta).toStdString());
}

QString duvod(const QString& anglicky) {
    return QString::fromStdString(czechSystemReason(anglicky));
}

QString duvod(const std::error_code& chyba) {
    return duvod(QString::fromStdString(chyba.message()));
}

bool maZnackuSystemoveInstalace(const QString& slozka) {
    return findIgnoringCase(naCestu(slozka), kSystemInstallationMarker).has_value();
}

// dpkg takes the path as a pattern: its wildcards and the backslash are escaped to stand for themselves.
QString vzorProDpkg(const QString& cesta) {
    QString vzor;
    for (const QChar znak : cesta) {
        if (QStringView(u"*?[]\\").contains(znak))
            vzor += QLatin1Char('\\');
        vzor += znak;
    }
    return vzor;
}

// Whether the package manager counts the folder as a package's. Without dpkg, or when it does not answer,
// the marker of a system installation is the only guard.
bool patriBalicku(const QString& slozka) {
    const QString dpkg = QStandardPaths::findExecutable(QStringLiteral("dpkg"));
    const QString kanonicka = QFileInfo(slozka).canonicalFilePath();
    if (dpkg.isEmpty() || kanonicka.isEmpty())
        return false;
    QProcess dotaz;
    dotaz.start(dpkg, {QStringLiteral("-S"), vzorProDpkg(kanonicka)});
    if (!dotaz.waitForFinished(kCekaniNaDpkg)) {
        dotaz.kill();
        dotaz.waitForFinished();
        return false;
    }
    return dotaz.exitStatus() == QProcess::NormalExit && dotaz.exitCode() == 0;
}

bool jeVerze(const NovySoubor& soubor) {
    return QFileInfo(soubor.cil).fileName().compare(QLatin1String("verze.dat"), Qt::CaseInsensitive) == 0;
}

// The whole content written and on the disk, not only in the system's cache, before it is renamed into place.
bool zapisNaDisk(QFile& soubor, const QByteArray& obsah) {
    if (soubor.write(obsah) != obsah.size() || !soubor.flush())
        return false;
#ifdef Q_OS_UNIX
    return ::fsync(soubor.handle()) == 0;
#else
    return true;
#endif
}

// The permissions of the new file: those of the file it replaces, else those a new file gets; a program may
// be run by whoever may read it.
QFileDevice::Permissions pravaNoveho(const QFileInfo& stary, const QFile& novy, bool program) {
    QFileDevice::Permissions prava = stary.exists() ? stary.permissions() : novy.permissions();
    if (program) {
        prava |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
        if (prava & QFileDevice::ReadGroup)
            prava |= QFileDevice::ExeGroup;
        if (prava & QFileDevice::ReadOther)
            prava |= QFileDevice::ExeOther;
    }
    return prava;
}

// One carried file on its way into the installation.
struct Nahrada {
    QString cil;           // the file in the installation, as found on disk
    QString novy;          // the new content under a temporary name, while it is there
    QString puvodni;       // the old file kept under another name, while it is there
    bool bylTam = false;   // the installation had the file before
    bool nahrazen = false; // the new content is in place
};

// The walk through the installation, and what it takes to undo it.
class Prubeh {
public:
    explicit Prubeh(const PoKroku& poKroku) : poKroku_(poKroku) {}

    // The path of the step under way, for the message when it fails.
    const QString& cesta() const { return cesta_; }

    void vytvorSlozku(const QString& cesta) {
        const QString slozka = bezOhleduNaVelikost(cesta);
        cesta_ = slozka;
        if (QFileInfo(slozka).isDir() || !QDir().mkdir(slozka))
            return;
        slozky_.push_back(slozka);
        hotovo(slozka);
    }

    void zapisNovy(const NovySoubor& soubor) {
        Nahrada& nahrada = nahrady_.emplace_back();
        nahrada.cil = bezOhleduNaVelikost(soubor.cil);
        cesta_ = nahrada.cil;
        const QFileInfo stary(nahrada.cil);
        if (stary.isDir())
            throw IoError("na místě souboru je složka");
        nahrada.bylTam = stary.exists() || stary.isSymLink();
        QFile novy(vedle(nahrada.cil, QStringLiteral("novy")));
        if (!novy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw IoError("nový soubor nelze vedle něj vytvořit: " + czechSystemReason(novy.errorString()));
        nahrada.novy = novy.fileName();
        if (!zapisNaDisk(novy, soubor.obsah))
            throw IoError("nový soubor nelze zapsat: " + czechSystemReason(novy.errorString()));
        novy.close();
        if (!novy.setPermissions(pravaNoveho(stary, novy, soubor.program)))
            throw IoError("novému souboru nelze nastavit práva: " + czechSystemReason(novy.errorString()));
        hotovo(nahrada.cil);
    }

    // The old files kept and the new ones renamed over them, in order.
    void nahradVse() {
        for (Nahrada& nahrada : nahrady_) {
            cesta_ = nahrada.cil;
            if (nahrada.bylTam) {
                uschovej(nahrada);
                hotovo(nahrada.cil);
            }
            std::error_code chyba;
            fs::rename(naCestu(nahrada.novy), naCestu(nahrada.cil), chyba);
            if (chyba)
                throw IoError("nový soubor nelze přejmenovat na jeho místo: " + duvod(chyba).toStdString());
            nahrada.novy.clear();
            nahrada.nahrazen = true;
            hotovo(nahrada.cil);
        }
    }

    // Every file is in place: the kept old ones go. One that cannot be removed is no failure of the update.
    void dokonci() {
        for (const Nahrada& nahrada : nahrady_)
            if (!nahrada.puvodni.isEmpty())
                QFile::remove(nahrada.puvodni);
    }

    // Puts back what the walk changed, last first; returns a sentence for each thing that stays changed.
    QStringList vratZpet() {
        QStringList nevraceno;
        for (auto nahrada = nahrady_.rbegin(); nahrada != nahrady_.rend(); ++nahrada)
            vratSoubor(*nahrada, nevraceno);
        for (auto slozka = slozky_.rbegin(); slozka != slozky_.rend(); ++slozka)
            if (!QDir().rmdir(*slozka))
                nevraceno
                    << QStringLiteral("Složka %1 zůstala, ačkoli před aktualizací nebyla.").arg(*slozka);
        return nevraceno;
    }

private:
    // A name beside the file for its new or its old content, short enough for any name of the file.
    static QString vedle(const QString& soubor, const QString& druh) {
        static int poradi = 0;
        return QFileInfo(soubor).dir().filePath(QStringLiteral(".aktualizace-%1-%2.%3")
                                                    .arg(QCoreApplication::applicationPid())
                                                    .arg(++poradi)
                                                    .arg(druh));
    }

    // The old file under another name beside it: a second link to it, or a copy where the file system has no
    // links. The file itself stays in place until the new one is renamed over it.
    static void uschovej(Nahrada& nahrada) {
        const QString puvodni = vedle(nahrada.cil, QStringLiteral("puvodni"));
        std::error_code chyba;
        fs::create_hard_link(naCestu(nahrada.cil), naCestu(puvodni), chyba);
        if (chyba) {
            QFile stary(nahrada.cil);
            if (!stary.copy(puvodni))
                throw IoError("původní soubor nelze uschovat: " + czechSystemReason(stary.errorString()));
        }
        nahrada.puvodni = puvodni;
    }

    static void vratSoubor(Nahrada& nahrada, QStringList& nevraceno) {
        if (nahrada.nahrazen) {
            std::error_code chyba;
            if (nahrada.bylTam)
                fs::rename(naCestu(nahrada.puvodni), naCestu(nahrada.cil), chyba);
            else
                fs::remove(naCestu(nahrada.cil), chyba);
            if (!chyba)
                nahrada.puvodni.clear();
            else if (nahrada.bylTam && QFileInfo::exists(nahrada.puvodni))
                nevraceno << QStringLiteral(
                                 "Soubor %1 je už nový a původní se nepodařilo vrátit (%2); původní "
                                 "je uschován jako %3.")
                                 .arg(nahrada.cil, duvod(chyba), nahrada.puvodni);
            else if (nahrada.bylTam)
                nevraceno << QStringLiteral("Soubor %1 je už nový a původní se nepodařilo vrátit (%2).")
                                 .arg(nahrada.cil, duvod(chyba));
            else
                nevraceno << QStringLiteral("Soubor %1 zůstal, ačkoli před aktualizací nebyl (%2).")
                                 .arg(nahrada.cil, duvod(chyba));
            if (chyba)
                return; // what was kept of the old file stays for whoever puts it back
        }
        if (!nahrada.puvodni.isEmpty())
            QFile::remove(nahrada.puvodni);
        if (!nahrada.novy.isEmpty() && !QFile::remove(nahrada.novy))
            nevraceno << QStringLiteral("Dočasný soubor %1 zůstal v adresáři.").arg(nahrada.novy);
    }

    void hotovo(const QString& cesta) {
        if (poKroku_)
            poKroku_(cesta);
    }

    const PoKroku& poKroku_;
    QString cesta_;
    std::vector<QString> slozky_; // made by the walk
    std::vector<Nahrada> nahrady_;
};

// The failure of the walk, once it has been undone.
Nezdar vratPo(Prubeh& prubeh, const QString& duvod) {
    Nezdar nezdar{prubeh.cesta(), duvod, {}};
    nezdar.nevraceno = prubeh.vratZpet();
    return nezdar;
}

} // namespace

QString slozkaNaDisku(const QString& slozka) {
    return bezOhleduNaVelikost(slozka);
}

NalezenaInstalace rozpoznejInstalaci(const QString& zadana) {
    const QString slozka = slozkaNaDisku(zadana);
    if (maZnackuSystemoveInstalace(slozka))
        return NalezenaInstalace::Systemova;
    const QString cesta = bezOhleduNaVelikost(spoj(slozka, QStringLiteral("spojovan.dat")));
    if (!QFileInfo(cesta).isFile())
        return NalezenaInstalace::Zadna;
    QFile spojovacky(cesta);
    if (!spojovacky.open(QIODevice::ReadOnly))
        throw IoError(QStringLiteral("Soubor %1 nelze otevřít: ").arg(cesta).toStdString() +
                      czechSystemReason(spojovacky.errorString()) + ".");
    if (spojovacky.size() <= kMezVelikostiSpojovacek)
        return NalezenaInstalace::Zadna;
    return patriBalicku(slozka) ? NalezenaInstalace::Systemova : NalezenaInstalace::Slozkova;
}

std::vector<NovySoubor> prectiNesene(const std::vector<Krok>& kroky, const Zdroje& zdroje) {
    std::vector<NovySoubor> nove;
    for (const Krok& krok : kroky)
        if (krok.druh == Krok::Druh::Soubor)
            nove.push_back({krok.cesta, rozbal(zdroje.nacti(krok.zdroj), krok), krok.program});
    // Until the version file is written, the installation says it is the old one.
    std::stable_partition(nove.begin(), nove.end(),
                          [](const NovySoubor& soubor) { return !jeVerze(soubor); });
    return nove;
}

std::optional<Nezdar> instaluj(const std::vector<Krok>& kroky, const Zdroje& zdroje, const PoKroku& poKroku) {
    const std::vector<NovySoubor> nove = prectiNesene(kroky, zdroje);
    Prubeh prubeh(poKroku);
    try {
        for (const Krok& krok : kroky)
            if (krok.druh == Krok::Druh::Slozka)
                prubeh.vytvorSlozku(krok.cesta);
        for (const NovySoubor& soubor : nove)
            prubeh.zapisNovy(soubor);
        prubeh.nahradVse();
    } catch (const std::exception& chyba) {
        return vratPo(prubeh, QString::fromUtf8(chyba.what()));
    } catch (...) {
        return vratPo(prubeh, QStringLiteral("neznámá chyba"));
    }
    prubeh.dokonci();
    return std::nullopt;
}

} // namespace aktualizace
