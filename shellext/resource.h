// Resource numbers of tarvello-ext.dll.
#pragma once

// Strings
#define IDS_PROJNAME 100
// 101 and 102 are also IDR_APPID_ENTRIES and IDR_CLASS_ENTRIES in registrar.h. Those are matched
// against the tables in registrar.cpp, not against string resources, so the two uses don't meet.
#define IDS_TOOLS_MENU 101
#define IDS_DOWNLOAD 102
#define IDS_SETTINGS 103
#define IDS_HELP 104
#define IDS_ABOUT 105
#define IDS_TOOLS_MENU_HELP 106
#define IDS_DOWNLOAD_HELP 107
#define IDS_SETTINGS_HELP 108
#define IDS_HELP_HELP 109
#define IDS_ABOUT_HELP 110
#define IDS_RESIZE_JPEG 111
#define IDS_RESIZE_PNG 112
#define IDS_RESIZE_IMAGE 113
#define IDS_RESIZE_JPEG_HELP 114
#define IDS_RESIZE_PNG_HELP 115
#define IDS_RESIZE_IMAGE_HELP 116
#define IDS_MENU_HELP 117

// Icon groups
#define IDI_TOOLS 201
#define IDI_DOWNLOAD 203
#define IDI_SETTINGS 205
#define IDI_HELP 206
#define IDI_ABOUT 207
