/*
 * Keeps the preferences in a JSON file on Unix systems other than Apple's and leaves the native
 * store in use elsewhere. install() makes format() the default, and QSettings then calls readJson
 * and writeJson when it loads and saves. The organisation and application names must be set before
 * install(), since both stores are found by them.
 */
#include "preferences_file.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QJsonDocument>
#include <QJsonObject>

namespace moravel {
namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_APPLE)
constexpr bool kOwnFormat = true;

bool readJson(QIODevice &device, QSettings::SettingsMap &map)
{
    QJsonParseError error{};
    const QByteArray bytes = device.readAll();
    // fromJson reports an error for empty input, so a blank file is taken here as a store without
    // keys.
    if (bytes.trimmed().isEmpty())
        return true;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    map = document.object().toVariantMap();
    return true;
}

bool writeJson(QIODevice &device, const QSettings::SettingsMap &map)
{
    const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(map)).toJson();
    if (device.write(json) != json.size())
        return false;
    // A write Qt buffered fails only here; false keeps QSettings from putting the file in place.
    auto *file = qobject_cast<QFileDevice *>(&device);
    return !file || file->flush();
}
#else
constexpr bool kOwnFormat = false;
#endif

} // namespace

QSettings::Format PreferencesFile::format()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_APPLE)
    // Each registerFormat call takes up another of Qt's few custom formats, so the static
    // registers once and later calls return the same value.
    static const QSettings::Format json =
        QSettings::registerFormat(QStringLiteral("json"), readJson, writeJson);
    return json;
#else
    return QSettings::NativeFormat;
#endif
}

void PreferencesFile::install()
{
    if (!kOwnFormat)
        return;
    QSettings::setDefaultFormat(format());
    QSettings store;
    // Any key found here ends the move, so older native values do not overwrite newer ones.
    if (!store.allKeys().isEmpty())
        return;
    const QSettings earlier(QSettings::NativeFormat, QSettings::UserScope,
                            QCoreApplication::organizationName(), QCoreApplication::applicationName());
    const QStringList keys = earlier.allKeys();
    if (keys.isEmpty())
        return;
    for (const QString &key : keys)
        store.setValue(key, earlier.value(key));
    store.sync();
}

} // namespace moravel
