// The ZIP reader's fuzz target, bounded for CI: the seed corpus and a fixed
// number of deterministic mutations of valid archives (flipped bytes, cut
// ends, changed sizes, random tails) go through the same checking sink that
// the libFuzzer build uses (scripts/fuzz runs it unbounded in time).
#include "../../../fuzz/fuzz_zip_reader.cpp"

#include "support/source_dir.h"
#include "support/zip_writer.h"

#include <QDir>
#include <QRandomGenerator>
#include <QtTest>

class TstZipReaderFuzz : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void seedCorpus()
    {
        const QDir corpus(bf::test::sourceDir() + "/fuzz/corpus/zip_reader");
        const QStringList seeds = corpus.entryList(QDir::Files);
        QVERIFY(!seeds.isEmpty());
        for (const QString &name : seeds) {
            QFile f(corpus.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
        }
    }

    void mutations()
    {
        using namespace bf::test;
        const QList<QByteArray> bases{
            buildZip({zipFile("bot.exe", QByteArray(5000, 'b')), zipFolder("lib/"), zipFile("lib/a.dll", "abc", 0)}),
            buildZip({zipFile("a/b/c.txt", "text text text text")}, {.comment = "comment"}),
        };
        QRandomGenerator random(5102);
        for (int i = 0; i < 1500; ++i) {
            QByteArray input = bases[i % bases.size()];
            switch (i % 4) {
            case 0:
                for (int n = 0; n < 1 + int(random.bounded(4)); ++n)
                    input[int(random.bounded(input.size()))] = char(random.bounded(256));
                break;
            case 1:
                input.truncate(int(random.bounded(input.size())));
                break;
            case 2: {
                // A size or offset field of the central directory set at random.
                const qsizetype dir = input.indexOf(QByteArray("PK\x01\x02", 4));
                const int field = QList<int>{20, 24, 28, 30, 42}.at(int(random.bounded(5)));
                const quint32 value = random.generate();
                for (int b = 0; b < (field == 28 || field == 30 ? 2 : 4); ++b)
                    input[dir + field + b] = char((value >> (8 * b)) & 0xFF);
                break;
            }
            default:
                input += QByteArray(int(random.bounded(64)), char(random.bounded(256)));
                input.insert(int(random.bounded(input.size())), char(random.bounded(256)));
                break;
            }
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
        }
    }
};

QTEST_GUILESS_MAIN(TstZipReaderFuzz)
#include "tst_zip_reader_fuzz.moc"
