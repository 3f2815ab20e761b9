# The room levels are designed and checked with the client's own level rules.
target_link_libraries(quilmar-datagen PRIVATE quilmar_client_rooms)

# A developer's look at the generated room levels (not part of the data).
add_executable(quilmar-roomview ${CMAKE_CURRENT_LIST_DIR}/roomview/main.cpp)
target_link_libraries(quilmar-roomview PRIVATE quilmar_client_rooms Qt6::Gui)
