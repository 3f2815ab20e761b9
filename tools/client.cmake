# The client's data is designed and checked with the client's own rules: the
# room levels with the level rules, the flags with the country list.
target_link_libraries(quilmar-datagen PRIVATE quilmar_client_rooms quilmar_client_shell)

# A developer's look at the generated room levels (not part of the data).
add_executable(quilmar-roomview ${CMAKE_CURRENT_LIST_DIR}/roomview/main.cpp)
target_link_libraries(quilmar-roomview PRIVATE quilmar_client_rooms Qt6::Gui)
