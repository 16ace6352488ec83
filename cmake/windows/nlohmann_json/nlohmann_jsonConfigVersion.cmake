# The version of the headers copied, as the host's package tells it.
include(/usr/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake)
