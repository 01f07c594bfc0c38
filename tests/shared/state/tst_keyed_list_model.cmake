# The model is a type of the application's QML module, which keeps its symbols:
# the test builds its own copy.
target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/app/shared/state/keyed_list_model.cpp
  ${CMAKE_SOURCE_DIR}/app/shared/state/keyed_list_model.h)
target_link_libraries(${name} PRIVATE Qt6::Qml)
