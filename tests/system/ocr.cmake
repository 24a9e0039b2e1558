quenza_add_test(test_system_ocr
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/OCRServiceTest.cpp
  LIBS quenza_system)

# Tesseract on images drawn with the Noto CJK fonts, through its module; the adapter's helpers
# directly.
quenza_add_test(test_system_ocr_tesseract
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TesseractRecognitionTest.cpp
  LIBS quenza_system_linux quenza_system quenza_test_support quenza_tesseract_adapter
  GUI)

# The region overlay on the session's X server, driven with xdotool.
quenza_add_test(test_system_screen_capture
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ScreenCaptureTest.cpp
  LIBS quenza_system_linux quenza_system
  DISPLAY
  RESOURCE_LOCK display)
