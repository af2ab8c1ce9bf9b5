// Resource IDs of the framework's test program (read by the resource compiler and by C++).
#pragma once

#define IDD_ROUTING 100
#define IDC_PRESS 1001
#define IDC_TEXT 1002
#define IDC_LABEL 1003
#define IDC_OWNER_DRAWN 1004
