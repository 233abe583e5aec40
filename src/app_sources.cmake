# C++ sources of the App library (controllers and models behind the QML).
set(MORAVEL_APP_SOURCES
)
