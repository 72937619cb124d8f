# Writes a C++ file that holds a data text of src/model/data, so the program
# carries it without reading a file. Called as
#   cmake -DOUTPUT=<file.cpp> -DINPUT=<name.txt> [-DFUNCTION=<name>]
#         [-DHEADER=<header>] -P move_data_embed.cmake
# FUNCTION and HEADER name the function returning the text and the header
# declaring it; they default to the move catalogue's.
if(NOT FUNCTION)
  set(FUNCTION BuiltInMoveText)
endif()
if(NOT HEADER)
  set(HEADER model/moves/move_catalogue.h)
endif()
get_filename_component(input_name ${INPUT} NAME)
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "(('[^']+',){24})" "\\1\n    " bytes "${bytes}")
file(WRITE ${OUTPUT}.tmp
  "// Generated from src/model/data/${input_name} by move_data_embed.cmake.\n"
  "#include \"${HEADER}\"\n\n"
  "namespace kv {\nnamespace {\n\n"
  "constexpr char k${FUNCTION}[] = {\n    ${bytes}'\\0'};\n\n"
  "}  // namespace\n\n"
  "std::string_view ${FUNCTION}() { return {k${FUNCTION}, ${size}}; }\n\n"
  "}  // namespace kv\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
