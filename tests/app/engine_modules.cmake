# The engines of text recognition, dictation (with its microphone) and the Japanese reading come
# with their modules at first use: the program itself must not need them, or the dynamic linker
# maps them at every start.
add_test(NAME program_needs_no_engine_library
  COMMAND sh -c "readelf -d \"$1\" | grep NEEDED && ! readelf -d \"$1\" | grep -E 'lib(tesseract|lept|pocketsphinx|sphinxbase|mecab|Qt6Multimedia)'"
    sh $<TARGET_FILE:quenza>)
