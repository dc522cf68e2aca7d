/*
 * Packs a file into one zstd frame and turns such a frame back into the file, refusing whatever
 * differs from the step it belongs to. The two directions agree on the frame's shape: zabal asks
 * for the checksum and the content size, and rozbal tests for both. The tests in rozbal go from
 * the header to the unpacked bytes, each relying on the ones before it, and every refusal there
 * ends in poskozen.
 */
#include "Nesene.h"

#include "base/IoError.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <zstd.h>
#include <zstd_errors.h>

namespace aktualizace {

namespace {

// The strongest level that packs the updater's files in a second or two at build time.
constexpr int kUrovenKomprese = 19;

// Always throws, so code after a failed test in rozbal is never reached and needs no else.
[[noreturn]] void poskozen(const Krok& krok, const QString& duvod) {
    throw IoError(QStringLiteral("Soubor %1, který program aktualizace nese (zdroj %2), je poškozen: %3. "
                                 "Aktualizace se neprovedla a v adresáři se nic nezměnilo; opatřete si "
                                 "program aktualizace znovu.")
                      .arg(QFileInfo(krok.cesta).fileName(), krok.zdroj, duvod)
                      .toStdString());
}

QString duvodChybyZstd(size_t kod) {
    switch (ZSTD_getErrorCode(kod)) {
    case ZSTD_error_checksum_wrong:
        return QStringLiteral("jeho obsah nesouhlasí s kontrolním součtem, který nese");
    case ZSTD_error_srcSize_wrong:
        return QStringLiteral("je zkrácen");
    default:
        return QStringLiteral("jeho data jsou porušena (%1)")
            .arg(QString::fromLatin1(ZSTD_getErrorName(kod)));
    }
}

} // namespace

QByteArray zabal(const QByteArray& obsah) {
    ZSTD_CCtx* kontext = ZSTD_createCCtx();
    ZSTD_CCtx_setParameter(kontext, ZSTD_c_compressionLevel, kUrovenKomprese);
    ZSTD_CCtx_setParameter(kontext, ZSTD_c_checksumFlag, 1);
    ZSTD_CCtx_setParameter(kontext, ZSTD_c_contentSizeFlag, 1);
    // The bound is zstd's worst case, so incompressible content fits too; the unused tail is cut
    // off below.
    QByteArray ramec(qsizetype(ZSTD_compressBound(size_t(obsah.size()))), Qt::Uninitialized);
    const size_t delka =
        ZSTD_compress2(kontext, ramec.data(), size_t(ramec.size()), obsah.constData(), size_t(obsah.size()));
    // Freed before the error test, because the throw would otherwise leak the context; the error
    // name needs only the code.
    ZSTD_freeCCtx(kontext);
    if (ZSTD_isError(delka))
        throw IoError(std::string("Soubor nelze zabalit: ") + ZSTD_getErrorName(delka) + ".");
    ramec.truncate(qsizetype(delka));
    return ramec;
}

QByteArray rozbal(const QByteArray& ramec, const Krok& krok) {
    // The frame's magic number and the checksum bit of its header descriptor (RFC 8878, 3.1.1).
    if (!ramec.startsWith(QByteArrayView("\x28\xB5\x2F\xFD", 4)))
        poskozen(krok, QStringLiteral("nezačíná rámcem zstd"));
    // The descriptor is the fifth byte, so a bare magic number must stop here, before ramec[4] is
    // read.
    if (ramec.size() < 5)
        poskozen(krok, QStringLiteral("je zkrácen"));
    // Without this bit zstd would unpack with no checksum to compare. A descriptor of 0x24 passes
    // (0x24 & 0x04 is 4), 0x20 is refused.
    if (!(static_cast<unsigned char>(ramec[4]) & 0x04))
        poskozen(krok, QStringLiteral("jeho rámec zstd nenese kontrolní součet"));
    // Walks the block headers without unpacking; a frame cut short is reported here.
    const size_t delkaRamce = ZSTD_findFrameCompressedSize(ramec.constData(), size_t(ramec.size()));
    if (ZSTD_isError(delkaRamce))
        poskozen(krok, duvodChybyZstd(delkaRamce));
    // ZSTD_decompress would go on into a second frame, so anything behind the first is refused
    // beforehand.
    if (delkaRamce != size_t(ramec.size()))
        poskozen(krok, QStringLiteral("za jeho rámcem zstd následují další data"));
    const unsigned long long ohlaseno = ZSTD_getFrameContentSize(ramec.constData(), size_t(ramec.size()));
    if (ohlaseno != static_cast<unsigned long long>(krok.velikost))
        poskozen(krok, QStringLiteral("má mít %1 bajtů, jeho rámec zstd jich ohlašuje %2")
                           .arg(krok.velikost)
                           .arg(ohlaseno == ZSTD_CONTENTSIZE_UNKNOWN || ohlaseno == ZSTD_CONTENTSIZE_ERROR
                                    ? QStringLiteral("neznámý počet")
                                    : QString::number(ohlaseno)));
    // The frame has announced exactly this size, so the buffer fits the content.
    QByteArray obsah(qsizetype(krok.velikost), Qt::Uninitialized);
    const size_t rozbaleno =
        ZSTD_decompress(obsah.data(), size_t(obsah.size()), ramec.constData(), size_t(ramec.size()));
    if (ZSTD_isError(rozbaleno))
        poskozen(krok, duvodChybyZstd(rozbaleno));
    if (rozbaleno != size_t(krok.velikost))
        poskozen(krok, QStringLiteral("má mít %1 bajtů, má jich %2").arg(krok.velikost).arg(rozbaleno));
    // The frame's own checksum shows only that the frame agrees with itself; this hash ties the
    // content to the manifest.
    if (QCryptographicHash::hash(obsah, QCryptographicHash::Sha256) != krok.sha256)
        poskozen(krok, QStringLiteral("jeho kontrolní součet SHA-256 nesouhlasí s manifestem"));
    return obsah;
}

} // namespace aktualizace
