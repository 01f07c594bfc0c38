# The real window control over a real view, and the application's QML module
# for the page that names the failure.
target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/host/window_control.cpp)
target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/host)
target_link_libraries(${name} PRIVATE Qt6::Qml Qt6::Quick "-Wl,--no-as-needed" app "-Wl,--as-needed")
