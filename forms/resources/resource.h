#pragma once

#define IDS_PROJECT_NAME 100
