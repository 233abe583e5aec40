# C++ sources of the App library (controllers and models behind the QML).
set(MORAVEL_APP_SOURCES
    main/app_root.cpp
    main/app_root.h
    main/preferences.cpp
    main/preferences.h
    main/save_dialog_bridge.cpp
    main/save_dialog_bridge.h
    main/window_placement.cpp
    main/window_placement.h
    screens/home_screen.cpp
    screens/home_screen.h
    widgets/scene_summary_model.cpp
    widgets/scene_summary_model.h
    widgets/take_table_model.cpp
    widgets/take_table_model.h
)
