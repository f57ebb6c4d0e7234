# Reads the table of the practice languages (resources/PracticeLanguages.json) and writes from it what the
# application reads: the cleaning rules resource LanguagePreferences.json and the C++ table behind
# `practiceLanguages()`. A table that lacks a fact stops the configuration and names the fact; a language
# whose parts kept in files of their own are not written yet (its keyboard layout, its built-in texts) is
# named in a warning, since the application would otherwise leave that part out without a word.
#
# Sets KEYSTREL_LANGUAGE_RULES (the rules resource written) and KEYSTREL_PRACTICE_LANGUAGE_SOURCE (the C++
# file written).

set(practice_language_table_path ${CMAKE_CURRENT_LIST_DIR}/resources/PracticeLanguages.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${practice_language_table_path})
file(READ ${practice_language_table_path} practice_language_table)
file(RELATIVE_PATH practice_language_table_name ${PROJECT_SOURCE_DIR} ${practice_language_table_path})

string(JSON table_type ERROR_VARIABLE table_error TYPE "${practice_language_table}")
if(table_error OR NOT table_type STREQUAL "ARRAY")
    message(FATAL_ERROR "${practice_language_table_name} is not a JSON array of languages: ${table_error}")
endif()
string(JSON practice_language_count LENGTH "${practice_language_table}")
if(practice_language_count EQUAL 0)
    message(FATAL_ERROR "${practice_language_table_name} lists no practice language")
endif()

# The member at the path ARGN of the language at `index`, which must be of the JSON type `type` (STRING,
# BOOLEAN, OBJECT …) and, for a string, match `pattern`.
function(practice_language_fact out index type pattern)
    string(JSON code ERROR_VARIABLE no_code GET "${practice_language_table}" ${index} code)
    math(EXPR number "${index} + 1")
    if(no_code)
        set(language "Language ${number} of ${practice_language_table_name}")
    else()
        set(language "The practice language ${code} of ${practice_language_table_name}")
    endif()
    list(JOIN ARGN "." member)
    string(TOLOWER "${type}" type_name)
    string(JSON kind ERROR_VARIABLE missing TYPE "${practice_language_table}" ${index} ${ARGN})
    if(missing OR NOT kind STREQUAL type)
        message(FATAL_ERROR "${language} needs \"${member}\", a JSON ${type_name}")
    endif()
    string(JSON value GET "${practice_language_table}" ${index} ${ARGN})
    if(type STREQUAL "STRING" AND NOT value MATCHES "${pattern}")
        message(FATAL_ERROR "${language}: \"${member}\" is \"${value}\", which is not of the form ${pattern}")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

file(READ ${PROJECT_SOURCE_DIR}/resources/builtin/BuiltInTexts.json shipped_texts)
# The languages the built-in texts offer today; none when the file does not read (the application then
# falls back to English alone).
string(JSON shipped_language_count ERROR_VARIABLE shipped_error LENGTH "${shipped_texts}" languages)
set(shipped_languages)
if(NOT shipped_error AND shipped_language_count GREATER 0)
    math(EXPR last "${shipped_language_count} - 1")
    foreach(index RANGE ${last})
        string(JSON code ERROR_VARIABLE shipped_error GET "${shipped_texts}" languages ${index} code)
        list(APPEND shipped_languages "${code}")
    endforeach()
endif()

set(practice_language_codes)
set(language_rules "[]")
set(language_entries "")
math(EXPR last "${practice_language_count} - 1")
foreach(index RANGE ${last})
    practice_language_fact(code ${index} STRING "^[a-z][a-z0-9-]*$" code)
    if(code IN_LIST practice_language_codes)
        message(FATAL_ERROR "${practice_language_table_name} lists the language ${code} twice")
    endif()
    list(APPEND practice_language_codes ${code})
    practice_language_fact(name ${index} STRING "^[^\"\\\\]+$" name)
    practice_language_fact(fonts ${index} STRING "^[a-z]+$" typingFonts)
    practice_language_fact(culture ${index} STRING "^[a-z]+-[A-Z]+$" serviceCulture)
    # The keyboard's facts are read by tools/keyboard-layouts, and checked here with the rest.
    practice_language_fact(layout ${index} STRING "^[A-Za-z0-9_()-]+$" keyboard xkbLayout)
    practice_language_fact(iso_key ${index} BOOLEAN "" keyboard isoKey)
    practice_language_fact(rules ${index} OBJECT "" rules)

    string(JSON rules SET "${rules}" languageCode "\"${code}\"")
    string(JSON language_rules SET "${language_rules}" ${index} "${rules}")
    string(APPEND language_entries
        "    {\"${code}\", \"${name}\", PracticeLanguage::TypingFonts::${fonts}, \"${culture}\"},\n")

    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/resources/keyboard/keyboard-${code}.json)
        message(WARNING "The practice language ${code} has no keyboard layout: its practice page shows no "
            "keyboard until tools/keyboard-layouts writes resources/keyboard/keyboard-${code}.json")
    endif()
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/tools/builtin-texts/sources/${code}.json)
        message(WARNING "The practice language ${code} has no built-in texts: write "
            "tools/builtin-texts/sources/${code}.json, then build the target update-builtin-texts")
    elseif(NOT code IN_LIST shipped_languages)
        message(WARNING "The practice language ${code} is not offered until the target update-builtin-texts "
            "has written its texts into resources/builtin/BuiltInTexts.json")
    endif()
endforeach()

# Written aside and copied only when it changed, so that a new configuration rebuilds nothing.
set(KEYSTREL_LANGUAGE_RULES ${KEYSTREL_BUILD_RESOURCES}/KeystrelCore_KeystrelTexts/LanguagePreferences.json)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/LanguagePreferences.json "${language_rules}\n")
file(MAKE_DIRECTORY ${KEYSTREL_BUILD_RESOURCES}/KeystrelCore_KeystrelTexts)
file(COPY_FILE ${CMAKE_CURRENT_BINARY_DIR}/LanguagePreferences.json ${KEYSTREL_LANGUAGE_RULES}
    ONLY_IF_DIFFERENT)

set(KEYSTREL_PRACTICE_LANGUAGE_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/PracticeLanguageTable.cpp)
file(CONFIGURE OUTPUT ${KEYSTREL_PRACTICE_LANGUAGE_SOURCE} CONTENT [=[
// Written from @practice_language_table_name@ by texts/PracticeLanguages.cmake: edit the table.
#include "texts/PracticeLanguage.h"

#include <array>

namespace keystrel {

namespace {

constexpr std::array<PracticeLanguage, @practice_language_count@> table{{
@language_entries@}};

} // namespace

std::span<const PracticeLanguage> practiceLanguages() {
    return table;
}

} // namespace keystrel
]=] @ONLY)
