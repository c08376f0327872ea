# SPDX-FileCopyrightText: 2026 The Catalog developers
# SPDX-License-Identifier: MIT

# What a Windows build makes so far: the parts of the core that need no system calls,
# and their tests (those of result lines need the test kit's records, which need the
# catalogue file).
add_library(storage STATIC storage/in_out_error.cpp storage/product_record.cpp)
target_include_directories(storage PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(storage PRIVATE catalog_options)

add_subdirectory(conversions)

if(CATALOG_BUILD_TESTS)
    add_executable(conversions_tests
        tests/conversions/integer_text_test.cpp
        tests/conversions/date_text_test.cpp
        tests/conversions/text_field_test.cpp
        tests/conversions/release_date_test.cpp
        tests/support/raised_error.cpp)
    target_include_directories(conversions_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(conversions_tests PRIVATE conversions GTest::gtest_main catalog_options)
    catalog_add_tests(conversions_tests)
endif()
