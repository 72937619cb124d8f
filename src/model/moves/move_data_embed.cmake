# Writes a C++ file that holds the move catalogue text, so the program
# carries its moves without reading a file. Called as
#   cmake -DOUTPUT=<file.cpp> -DINPUT=<moves.txt> -P move_data_embed.cmake
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "(('[^']+',){24})" "\\1\n    " bytes "${bytes}")
file(WRITE ${OUTPUT}.tmp
  "// Generated from src/model/data/moves.txt by move_data_embed.cmake.\n"
  "#include \"model/moves/move_catalogue.h\"\n\n"
  "namespace kv {\nnamespace {\n\n"
  "constexpr char kMoveText[] = {\n    ${bytes}'\\0'};\n\n"
  "}  // namespace\n\n"
  "std::string_view BuiltInMoveText() { return {kMoveText, ${size}}; }\n\n"
  "}  // namespace kv\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
