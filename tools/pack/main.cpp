// trivola-pack: writes a resource pack (8 random bytes of salt, then the AES-256-CBC encryption of a Qt binary
// resource image) from a folder of files or from a .qrc file. The passphrase is the program's: the environment
// variable TRIVOLA_PACK_PASSPHRASE when set, else the build default; it is never taken from the command line.

#include <optional>

#include <zlib.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamWriter>

#include "misc/crypto.h"
#include "misc/pack_passphrase.h"
#include "misc/resource_image.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype SaltSize = 8;

void printError(const QString &message)
{
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << message << Qt::endl;
}

// The folder's files, relative to it, sorted so that the same folder always gives the same image. Hidden files
// (editor and version-control leftovers) stay out.
QStringList listFiles(const QDir &folder)
{
    QStringList files;
    QDirIterator it(folder.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(folder.relativeFilePath(it.next()));
    files.sort();
    return files;
}

// The share of its size that the fastest deflate leaves of a file, over which the file is stored as it is. rcc
// keeps a compressed file only when it shrinks to 30 % or less, and its best compression rarely halves what
// the fastest deflate leaves: a file over this share would cost rcc a compression (and for a large file, of
// random or already compressed data, more memory than the file and seconds) only to be stored as it is.
constexpr double mostKeptShare = 0.6;

// Whether the fastest deflate takes the file under that share, streamed in pieces so that the test holds
// no copy of the file; a file that cannot be read is left to rcc, which reports it.
bool mayShrink(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return true;
    const auto most = static_cast<uLong>(mostKeptShare * double(file.size()));
    z_stream stream {};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK)
        return true;
    static constexpr qsizetype PieceSize = 1 << 20;
    QByteArray in(PieceSize, Qt::Uninitialized);
    QByteArray out(PieceSize, Qt::Uninitialized);
    int status = Z_OK;
    while (status == Z_OK && stream.total_out <= most) {
        const qint64 got = file.read(in.data(), PieceSize);
        if (got < 0)
            break;
        stream.next_in = reinterpret_cast<Bytef *>(in.data());
        stream.avail_in = uInt(got);
        const int flush = got == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef *>(out.data());
            stream.avail_out = uInt(out.size());
            status = deflate(&stream, flush);
        } while (status == Z_OK && stream.avail_out == 0);
    }
    const bool shrinks = stream.total_out <= most;
    deflateEnd(&stream);
    return shrinks;
}

// Lists the files under the root prefix, each under its path relative to the folder; one that does not
// shrink is marked to be stored as it is.
bool writeQrc(const QDir &folder, const QStringList &files, const QString &qrcPath, QString &error)
{
    QFile qrc(qrcPath);
    if (!qrc.open(QIODevice::WriteOnly)) {
        error = u"Could not write %1: %2"_s.arg(qrcPath, qrc.errorString());
        return false;
    }
    QXmlStreamWriter xml(&qrc);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(u"<!DOCTYPE RCC>"_s);
    xml.writeStartElement(u"RCC"_s);
    xml.writeAttribute(u"version"_s, u"1.0"_s);
    xml.writeStartElement(u"qresource"_s);
    xml.writeAttribute(u"prefix"_s, u"/"_s);
    for (const QString &file : files) {
        xml.writeStartElement(u"file"_s);
        xml.writeAttribute(u"alias"_s, file);
        if (!mayShrink(folder.absoluteFilePath(file)))
            xml.writeAttribute(u"compression-algorithm"_s, u"none"_s);
        xml.writeCharacters(folder.absoluteFilePath(file));
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    if (xml.hasError() || !qrc.flush()) {
        error = u"Could not write %1: %2"_s.arg(qrcPath, qrc.errorString());
        return false;
    }
    return true;
}

bool runRcc(const QString &rcc, const QString &qrcPath, const QString &imagePath, QString &error)
{
    QProcess process;
    process.start(rcc, { u"--binary"_s, qrcPath, u"-o"_s, imagePath });
    if (!process.waitForStarted(-1)) {
        error = u"Could not run the resource compiler %1: %2"_s.arg(rcc, process.errorString());
        return false;
    }
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = u"The resource compiler failed on %1 (exit code %2): %3"_s.arg(qrcPath,
            QString::number(process.exitCode()), QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

// The image is checked where it lies, mapped, and then encrypted a piece at a time into the pack: the tool's
// memory does not grow with the content.
bool checkImage(QFile &image, QString &error)
{
    const uchar *bytes = image.map(0, image.size());
    if (!bytes) {
        error = u"Could not read %1: %2"_s.arg(image.fileName(), image.errorString());
        return false;
    }
    // The program refuses a malformed image: fail here rather than ship a pack it cannot load.
    const QString defect = Misc::resourceImageDefect(QByteArrayView(bytes, image.size()));
    image.unmap(const_cast<uchar *>(bytes));
    if (!defect.isEmpty()) {
        error = u"The resource compiler wrote a malformed image (%1)"_s.arg(defect);
        return false;
    }
    return true;
}

bool writePack(const QString &imagePath, const QString &path, QString &error)
{
    QFile image(imagePath);
    if (!image.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error = u"Could not read %1: %2"_s.arg(imagePath, image.errorString());
        return false;
    }
    if (!checkImage(image, error))
        return false;
    const std::optional<QByteArray> salt = Misc::Crypto::randomBytes(SaltSize);
    if (!salt) {
        error = u"The random generator failed to make a salt"_s;
        return false;
    }
    // Written whole or not at all: a build interrupted halfway leaves no truncated pack behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*salt) != salt->size()) {
        error = u"Could not write %1: %2"_s.arg(path, file.errorString());
        return false;
    }
    const Misc::Crypto::CipherContext context = Misc::Crypto::newCipherContext();
    if (!context
        || !Misc::Crypto::encrypt(context.get(), image, file, Misc::packPassphrase(), *salt, Misc::Crypto::Sha256, 1)) {
        error = u"Could not encrypt %1 into %2: %3"_s.arg(
            imagePath, path, image.error() != QFileDevice::NoError ? image.errorString() : file.errorString());
        return false;
    }
    if (!file.commit()) {
        error = u"Could not write %1: %2"_s.arg(path, file.errorString());
        return false;
    }
    return true;
}

int run(const QString &input, const QString &output, const QString &rcc)
{
    QTemporaryDir work;
    if (!work.isValid()) {
        printError(u"Could not create a temporary folder: %1"_s.arg(work.errorString()));
        return 1;
    }
    QString error;
    const QFileInfo inputInfo(input);
    QString qrcPath = input;
    if (inputInfo.isDir()) {
        const QDir folder(inputInfo.absoluteFilePath());
        const QStringList files = listFiles(folder);
        // rcc accepts a .qrc without files (with a warning) and writes a valid image of an empty root folder.
        if (files.isEmpty())
            printError(u"note: %1 holds no files, the pack will be empty"_s.arg(input));
        qrcPath = work.filePath(u"pack.qrc"_s);
        if (!writeQrc(folder, files, qrcPath, error)) {
            printError(error);
            return 1;
        }
    } else if (!inputInfo.isFile() || inputInfo.suffix() != "qrc"_L1) {
        printError(u"%1 is neither a folder nor a .qrc file"_s.arg(input));
        return 1;
    }

    const QString imagePath = work.filePath(u"image.rcc"_s);
    if (!runRcc(rcc, qrcPath, imagePath, error)) {
        printError(error);
        return 1;
    }
    if (!writePack(imagePath, output, error)) {
        printError(error);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(u"trivola-pack"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Builds an encrypted resource pack. The passphrase comes from the environment variable "
        "TRIVOLA_PACK_PASSPHRASE when set, else from the build."_s);
    parser.addHelpOption();
    const QCommandLineOption rccOption(u"rcc"_s, u"The resource compiler to run."_s, u"path"_s,
        QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + u"/rcc"_s);
    parser.addOption(rccOption);
    parser.addPositionalArgument(u"input"_s, u"Folder of the pack's files, or a .qrc file."_s);
    parser.addPositionalArgument(u"output"_s, u"Pack file to write."_s);
    if (!parser.parse(QCoreApplication::arguments())) {
        printError(parser.errorText());
        return 1;
    }
    if (parser.isSet(u"help"_s))
        parser.showHelp(0);
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 2) {
        printError(u"Expected an input folder or .qrc file and an output path; see --help"_s);
        return 1;
    }
    return run(arguments.at(0), arguments.at(1), parser.value(rccOption));
}
