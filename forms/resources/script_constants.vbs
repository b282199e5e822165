' script_constants.vbs
'
' The constants that the form viewer declares ahead of every form's script.

'---------------------------------------------------------------
' key codes
'---------------------------------------------------------------

const	qvKeyLButton		=	&H1
const	qvKeyRButton		=	&H2
const	qvKeyCancel		=	&H3
const	qvKeyMButton		=	&H4
const	qvKeyBack		=	&H8
const	qvKeyTab		=	&H9
const	qvKeyClear		=	&HC
const	qvKeyReturn		=	&HD
const	qvKeyShift		=	&H10
const	qvKeyControl		=	&H11
const	qvKeyMenu		=	&H12
const	qvKeyPause		=	&H13
const	qvKeyCapital		=	&H14
const	qvKeyEscape		=	&H1B
const	qvKeySpace		=	&H20
const	qvKeyPageUp		=	&H21
const	qvKeyPageDown		=	&H22
const	qvKeyEnd		=	&H23
const	qvKeyHome		=	&H24
const	qvKeyLeft		=	&H25
const	qvKeyUp			=	&H26
const	qvKeyRight		=	&H27
const	qvKeyDown		=	&H28
const	qvKeySelect		=	&H29
const	qvKeyPrint		=	&H2A
const	qvKeyExecute		=	&H2B
const	qvKeySnapshot		=	&H2C
const	qvKeyInsert		=	&H2D
const	qvKeyDelete		=	&H2E
const	qvKeyHelp		=	&H2F
const	qvKeyNumlock		=	&H90
const	qvKeyA			=	65
const	qvKeyB			=	66
const	qvKeyC			=	67
const	qvKeyD			=	68
const	qvKeyE			=	69
const	qvKeyF			=	70
const	qvKeyG			=	71
const	qvKeyH			=	72
const	qvKeyI			=	73
const	qvKeyJ			=	74
const	qvKeyK			=	75
const	qvKeyL			=	76
const	qvKeyM			=	77
const	qvKeyN			=	78
const	qvKeyO			=	79
const	qvKeyP			=	80
const	qvKeyQ			=	81
const	qvKeyR			=	82
const	qvKeyS			=	83
const	qvKeyT			=	84
const	qvKeyU			=	85
const	qvKeyV			=	86
const	qvKeyW			=	87
const	qvKeyX			=	88
const	qvKeyY			=	89
const	qvKeyZ			=	90
const	qvKey0			=	48
const	qvKey1			=	49
const	qvKey2			=	50
const	qvKey3			=	51
const	qvKey4			=	52
const	qvKey5			=	53
const	qvKey6			=	54
const	qvKey7			=	55
const	qvKey8			=	56
const	qvKey9			=	57
const	qvKeyNumpad0		=	&H60
const	qvKeyNumpad1		=	&H61
const	qvKeyNumpad2		=	&H62
const	qvKeyNumpad3		=	&H63
const	qvKeyNumpad4		=	&H64
const	qvKeyNumpad5		=	&H65
const	qvKeyNumpad6		=	&H66
const	qvKeyNumpad7		=	&H67
const	qvKeyNumpad8		=	&H68
const	qvKeyNumpad9		=	&H69
const	qvKeyMultiply		=	&H6A
const	qvKeyAdd		=	&H6B
const	qvKeySeparator		=	&H6C
const	qvKeySubtract		=	&H6D
const	qvKeyDecimal		=	&H6E
const	qvKeyDivide		=	&H6F
const	qvKeyF1			=	&H70
const	qvKeyF2			=	&H71
const	qvKeyF3			=	&H72
const	qvKeyF4			=	&H73
const	qvKeyF5			=	&H74
const	qvKeyF6			=	&H75
const	qvKeyF7			=	&H76
const	qvKeyF8			=	&H77
const	qvKeyF9			=	&H78
const	qvKeyF10		=	&H79
const	qvKeyF11		=	&H7A
const	qvKeyF12		=	&H7B
const	qvKeyF13		=	&H7C
const	qvKeyF14		=	&H7D
const	qvKeyF15		=	&H7E
const	qvKeyF16		=	&H7F

'---------------------------------------------------------------
' shift key masks
'---------------------------------------------------------------

const	qvShiftMask		=	1
const	qvCtrlMask		=	2
const	qvAltMask		=	4

'---------------------------------------------------------------
' mouse buttons
'---------------------------------------------------------------

const	qvLeftButton		=	1
const	qvRightButton		=	2
const	qvMiddleButton		=	4

'---------------------------------------------------------------
' misc
'---------------------------------------------------------------

