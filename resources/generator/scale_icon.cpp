// Scales the 512 px application icon to one size of the hicolor icon theme:
//   korvalen-scale-icon SOURCE SIZE TARGET
// Run at build time for the installed icons.

#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SOURCE SIZE TARGET\n", argv[0]);
        return EXIT_FAILURE;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    const int size = std::atoi(argv[2]);
    if (source.isNull() || size <= 0) {
        std::fprintf(stderr, "cannot read %s or bad size %s\n", argv[1], argv[2]);
        return EXIT_FAILURE;
    }
    const QImage scaled = source.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!scaled.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
