# Contact sheets of the written tile sheets at play size, in colour and in grey,
# with each set's closest faces: for looking at the sets, not part of the data.
add_executable(quilmar-tile-contact
  ${CMAKE_CURRENT_SOURCE_DIR}/tilecheck/main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/datagen/face_check.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/datagen/sheet_measures.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/datagen/tile_themes.cpp)
target_include_directories(quilmar-tile-contact PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/datagen ${PROJECT_SOURCE_DIR})
target_link_libraries(quilmar-tile-contact PRIVATE Qt6::Gui)

# The face check's verdict on any sheet files, with views at play size in
# colour, grey and two colour-blind views: for the people drawing the sets.
add_executable(quilmar-facecheck
  ${CMAKE_CURRENT_SOURCE_DIR}/tilecheck/facecheck_main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tilecheck/face_views.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/datagen/face_check.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/datagen/sheet_measures.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/datagen/tile_themes.cpp)
target_include_directories(quilmar-facecheck PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/datagen ${CMAKE_CURRENT_SOURCE_DIR}/tilecheck ${PROJECT_SOURCE_DIR})
target_link_libraries(quilmar-facecheck PRIVATE Qt6::Gui)
