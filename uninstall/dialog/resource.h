// Resource IDs of Uninstall: template, icon and controls, named after their roles.
// Plain #defines: this header is read by the resource compiler as well as by C++.
#pragma once

#define IDD_UNINSTALL 102
#define IDR_MAINFRAME 128

#define IDC_PROGRESS 1000
#define IDC_STATUS 1001
#define IDC_THANKS 1002
#define IDC_DONE_LABEL 1003
#define IDC_FILES_GROUP 1004

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
