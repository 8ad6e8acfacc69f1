#include "CatalogCommandLine.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("korvalen-catalog"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVALEN_VERSION));
    return CatalogCommandLine::run(QCoreApplication::arguments());
}
