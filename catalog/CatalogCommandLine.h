#pragma once

#include <QStringList>

#include <cstdio>

// korvalen-catalog's commands: serve (the default), account add, token create, moderation and
// migrate, each on the database of --database.
class CatalogCommandLine final
{
public:
    // The process's exit status.
    static int run(const QStringList &arguments, FILE *in = stdin, FILE *out = stdout,
                   FILE *err = stderr);
};
