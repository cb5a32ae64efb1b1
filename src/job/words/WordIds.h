#pragma once
// Room words: the tool's words by the display language.
// The id of each word in the program's string tables (Simplified.rc, Traditional.rc,
// English.rc, which windres reads this file for, so it holds only #define lines). The ids run
// from 1 to IDS_LAST without a gap: a new word is an id here, IDS_LAST moved to it, and its line
// in each of the three tables (a test finds every id in each).

// What became of an item (the log's outcome, the notification's words).
#define IDS_DONE 1
#define IDS_DONE_UNREAD 2
#define IDS_NOT_PACKED_BECAUSE 3
#define IDS_NOTICE_DONE 4
#define IDS_NOTICE_DONE_UNREAD 5
#define IDS_NOTICE_NOT_PACKED 6
#define IDS_NOTICE_DONE_COUNT 7
#define IDS_NOTICE_NOT_PACKED_COUNT 8
#define IDS_NOTICE_SEPARATOR 9
#define IDS_ITEM_BECAUSE 10
#define IDS_VOLUMES 11
#define IDS_TIP_WAITING 12

// What the archiver's exit codes mean.
#define IDS_EXIT_FATAL 13
#define IDS_EXIT_TEST_FAILED 14
#define IDS_EXIT_CRC 15
#define IDS_EXIT_LOCKED 16
#define IDS_EXIT_WRITE 17
#define IDS_EXIT_OPEN 18
#define IDS_EXIT_USAGE 19
#define IDS_EXIT_MEMORY 20
#define IDS_EXIT_CREATE 21
#define IDS_EXIT_NO_FILES 22
#define IDS_EXIT_BAD_PASSWORD 23
#define IDS_EXIT_READ 24
#define IDS_EXIT_BREAK 25
#define IDS_ARCHIVER_MISSING 26
#define IDS_EXIT_OTHER 27

// Why an item got no archive.
#define IDS_ARCHIVER_NOT_RUN 28
#define IDS_NOT_AN_ITEM 29
#define IDS_ITEM_MISSING 30
#define IDS_LINK_LOOP 31
#define IDS_NAME_INVALID 32
#define IDS_PASSWORD_NOT_IN_NAME 33
#define IDS_NAME_FORMAT_UNKNOWN 34
#define IDS_PASSWORD_NOT_IN_NAME_FORMAT 35
#define IDS_NAME_FORMAT_EMPTY 36
#define IDS_NAME_FORMAT_ELSEWHERE 37
#define IDS_NAME_FORMAT_CHARACTERS 38
#define IDS_NAME_FORMAT_END 39
#define IDS_NAME_FORMAT_RESERVED 40
#define IDS_NAME_FORMAT_TOO_LONG 41
#define IDS_RANDOM_NOT_MADE 42
#define IDS_PASSWORD_NOT_KEPT 43
#define IDS_SEVERAL_ITEMS 44
#define IDS_UNKNOWN_PRESET 45
#define IDS_ARCHIVER_NOT_RUNNABLE 46
#define IDS_COMMENT_NOT_READ 47
#define IDS_FOLDER_NOT_WRITABLE 48
#define IDS_OUTPUT_FOLDER_MISSING 49
#define IDS_OUTPUT_FOLDER_NOT_WRITABLE 50
#define IDS_OUTPUT_FOLDER_INSIDE_ITEM 51
#define IDS_DISK_FULL 52
#define IDS_FILE_REMOVED 53
#define IDS_FILE_HELD 54
#define IDS_COMMENT_NOT_WRITTEN 55
#define IDS_JOURNAL_NOT_WRITTEN 56
#define IDS_ARCHIVER_NOT_STARTED 57
#define IDS_NOTHING_WRITTEN 58
#define IDS_NOT_PUBLISHED 59
#define IDS_CANCELLED 60
#define IDS_NO_CHILDREN 61
#define IDS_CHILDREN_NOT_LISTED 62

// The log's fields.
#define IDS_LOG_ARCHIVE 63
#define IDS_LOG_NONE 64
#define IDS_LOG_EXIT_CODE 65
#define IDS_PASSWORD_LABEL 66
#define IDS_LOG_IGNORED 67
#define IDS_LOG_IGNORED_SEPARATOR 68
#define IDS_LOG_WHY_OPEN 69
#define IDS_LOG_WHY_CLOSE 70

// Why a setting was ignored.
#define IDS_IGNORED_NOT_YES_OR_NO 71
#define IDS_IGNORED_NOT_A_SIZE 72
#define IDS_IGNORED_NOT_A_PERCENT 73
#define IDS_IGNORED_NOT_A_VOLUME_COUNT 74
#define IDS_IGNORED_NO_VOLUMES 75
#define IDS_IGNORED_NOT_A_LENGTH 76
#define IDS_IGNORED_NOT_A_METHOD 77

// The Explorer entry's notes.
#define IDS_MENU_NOT_ADDED 78
#define IDS_MENU_PERCENT 79
#define IDS_MENU_FAILED 80
#define IDS_MENU_FAILED_WHY 81
#define IDS_HEADING_SEPARATOR 82

// The sections that are no presets.
#define IDS_PRESET_NOT_USED 83
#define IDS_PRESET_EMPTY_NAME 84
#define IDS_PRESET_NOT_IN_FILE_NAME 85
#define IDS_PRESET_PERCENT 86
#define IDS_PRESET_DEFAULT_NAME 87
#define IDS_PRESET_DUPLICATE 88

// The share text's notes.
#define IDS_SHARE_BUSY 89
#define IDS_SHARE_FAILED 90

// The icon's menu and Explorer's entry.
#define IDS_CANCEL 91
#define IDS_CANCEL_ALL 92
#define IDS_MENU_VERB 93
#define IDS_MENU_DEFAULT_ENTRY 94
#define IDS_LOG_ARCHIVER 95
#define IDS_NO_ARCHIVER_FOUND 96
#define IDS_INSTALLED_ARCHIVER_32BIT 97
#define IDS_INSTALLED_ARCHIVER_TOO_OLD 98
#define IDS_INSTALLED_ARCHIVER_NOT_RUNNABLE 99
#define IDS_ARCHIVE_INCOMPLETE 100
#define IDS_EXCLUSIONS_NOT_WRITTEN 101
#define IDS_PATH_TOO_LONG 102
#define IDS_PATH_LENGTH 103
#define IDS_DISK_NEEDED 104
#define IDS_DISK_FREE 105
#define IDS_BYTES 106

#define IDS_LAST 106
