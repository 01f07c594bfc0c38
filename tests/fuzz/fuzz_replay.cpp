// One fuzz target's entry function over its seed corpus and its reproducers,
// one row per file: a target that stops building, or an input that crashes
// it again, fails here. scripts/fuzz runs the same entry functions unbounded.
#include <QDir>
#include <QtTest>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

class TstFuzzReplay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void replay_data()
    {
        QTest::addColumn<QString>("path");
        int inputs = 0;
        for (const QString &folder : {QStringLiteral(BF_FUZZ_CORPUS), QStringLiteral(BF_FUZZ_REPRODUCERS)}) {
            const QDir dir(folder);
            for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
                // "corpus/NAME" or "reproducers/NAME"
                const QString kind = QFileInfo(dir.absolutePath()).dir().dirName();
                QTest::newRow(qPrintable(kind + QLatin1Char('/') + name)) << dir.filePath(name);
                ++inputs;
            }
        }
        QVERIFY2(inputs > 0, "no seeds for " BF_FUZZ_CORPUS);
    }
    void replay()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())), 0);
    }
};

QTEST_GUILESS_MAIN(TstFuzzReplay)
#include "fuzz_replay.moc"
