#include "audio_module.h"

#include "regular_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QtDebug>

namespace quilmar::audio
{

namespace
{

// The module beside the program, else where this build put it. Only a
// regular file is loaded: the loader's open would wait on a FIFO.
QString modulePath()
{
    const QString besideProgram =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(QUILMAR_AUDIO_MODULE_NAME));
    if (QCoreApplication::instance() && isRegularFile(besideProgram))
        return besideProgram;
    return QStringLiteral(QUILMAR_AUDIO_MODULE_PATH);
}

QFunctionPointer entry(const char* name)
{
    // Loaded once and never unloaded (a QLibrary going away leaves its
    // library loaded): the objects it made live on in the program.
    static QLibrary module(modulePath());
    static const bool loaded = [] {
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (!module.load())
            qWarning("Sound: the audio module cannot be loaded (%s); nothing is heard",
                     qPrintable(module.errorString()));
        return module.isLoaded();
    }();
    return loaded ? module.resolve(name) : nullptr;
}

} // namespace

std::unique_ptr<Effects> makeEffects()
{
    const auto make = reinterpret_cast<MakeEffects>(entry(MakeEffectsName));
    return std::unique_ptr<Effects>(make ? make() : nullptr);
}

std::unique_ptr<Music> makeMusic()
{
    const auto make = reinterpret_cast<MakeMusic>(entry(MakeMusicName));
    return std::unique_ptr<Music>(make ? make() : nullptr);
}

} // namespace quilmar::audio
