#include "MemoryTuning.h"

#include <QTest>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Where the blocks are kept, so that the compiler cannot leave their allocation out.
void *volatile kept = nullptr;

} // namespace

class tst_MemoryTuning : public QObject
{
    Q_OBJECT

private slots:
    void picturesStayMappedApartAfterALargerBlockWasFreed();
};

// By default, freeing a large block raises the size from which blocks are mapped apart to that
// block's; a picture taken afterwards then comes from a heap that keeps it once freed.
void tst_MemoryTuning::picturesStayMappedApartAfterALargerBlockWasFreed()
{
#if !defined(__GLIBC__)
    QSKIP("tunes glibc's allocator");
#elif defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer replaces glibc's allocator");
#else
    MemoryTuning::apply();
    kept = std::malloc(8 * 1024 * 1024);
    std::free(kept);

    const size_t mappedBefore = mallinfo2().hblks;
    kept = std::malloc(1280 * 720 * 3 / 2); // a 720p picture
    QVERIFY(kept);
    const size_t mappedAfter = mallinfo2().hblks;
    std::free(kept);
    QCOMPARE(mappedAfter, mappedBefore + 1);
    QCOMPARE(mallinfo2().hblks, mappedBefore);
#endif
}

QTEST_APPLESS_MAIN(tst_MemoryTuning)

#include "tst_MemoryTuning.moc"
