# nlohmann-json for the Windows build: the header-only library's own folder, copied
# out of the host's include folder, so that the cross compiler sees none of the
# host's other headers.
set(TEEWARD_JSON_INCLUDE ${CMAKE_BINARY_DIR}/nlohmann-json-include)
file(COPY /usr/include/nlohmann DESTINATION ${TEEWARD_JSON_INCLUDE})
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${TEEWARD_JSON_INCLUDE})
endif()
