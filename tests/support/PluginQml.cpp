// Links the application's QML module into every test and benchmark.
#include <QtQml/QQmlExtensionPlugin>
Q_IMPORT_QML_PLUGIN(TrilhoVendaPlugin)
