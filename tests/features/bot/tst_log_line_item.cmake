# Loads the application's QML module: link the module library even though no
# symbol of it is named.
target_link_libraries(${name} PRIVATE Qt6::Qml Qt6::Quick "-Wl,--no-as-needed" app "-Wl,--as-needed")
